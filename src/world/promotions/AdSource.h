#pragma once

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Project {

/// A place where a rewarded video is offered. Analytics reports carry these names.
NAMED_ENUM(AdSource, std::int32_t, None = 0, Debug = 1, Galley = 100, Patron = 101, FastEntrance = 102,
           FastTrainings = 103, IncreaseOfflineIncome = 200, VipCampaign = 300, Trainings = 350, StableCampaign = 400,
           AdventureSpeedUp = 450);

} // namespace Project
