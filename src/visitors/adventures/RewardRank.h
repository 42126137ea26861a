#pragma once

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Project {

/// How well an adventure went; smaller is better.
NAMED_ENUM(RewardRank, std::int32_t, Gold = 0, Silver, Bronze, _4th, _5th);

} // namespace Project
