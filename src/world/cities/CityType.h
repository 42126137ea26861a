#pragma once

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Project {

/// A city of the realm. Its value is the city's number.
NAMED_ENUM(CityType, std::int32_t, None = 0, _01_Troy, _02_Delphi, _03_Sparta, _04_Crete, _05_Athens, _06_Olympia,
           _07_Ithaca, _08_Carthage, _09_Ithaca);

NAMED_ENUM(CityStatus, std::int32_t, None = 0, Locked, Completed, Active);

} // namespace Project
