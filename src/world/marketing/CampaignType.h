/*
 * Tells the campaigns apart, with `None` for no campaign.
 */
#pragma once

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Project {

NAMED_ENUM(CampaignType, std::uint8_t, None = 0, Posters, Heralds, Legate, Actors);

} // namespace Project
