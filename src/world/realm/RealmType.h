#pragma once

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Project {

/// A realm has the number of the dimension that holds its entities.
NAMED_ENUM(RealmType, std::uint8_t, None = 0, Realm1 = 40);

NAMED_ENUM(RealmStatus, std::int32_t, None = 0, Locked, Unlocked, Active);

} // namespace Project
