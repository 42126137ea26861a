#pragma once

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Project {

NAMED_ENUM(Currency, std::uint8_t, Coins = 0, Gems = 10);

/// What coins were earned for.
NAMED_ENUM(IncomeType, std::int32_t, None = 0, Training = 1);

} // namespace Project
