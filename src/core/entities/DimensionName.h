#pragma once

#include <cstdint>

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Core {

/// The worlds that entities live in. The two "Temp" ones are never saved.
NAMED_ENUM(DimensionName, std::int32_t, None = 0, Application = 10, AppTemp = 20, General = 30, GameTemp = 35,
           Realm1 = 40, Test = 1000);

} // namespace Core
