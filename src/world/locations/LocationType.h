#pragma once

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Project {

/// A kind of training location. Its value is the location's number.
NAMED_ENUM(LocationType, std::int32_t, None = 0, _01_Running, _02_Weightlifting, _03_Galley, _04_Archery, _05_Workout,
           _06_Fighting, _07_Marching, _08_WeightExtreme, _09_Thermae, _10_HorseRacing, _11_ElevenUnknown);

/// The type's bit in a mask of locations: running is the lowest.
constexpr std::int32_t ToFlag(LocationType type) {
    return static_cast<std::int32_t>(1u << ((static_cast<std::uint32_t>(type) + 31) % 32));
}

NAMED_ENUM(LocationAvailabilityStatus, std::int32_t, None = 0, AlreadyOpened, Available, BlockedByLocation,
           BlockedByCity);

} // namespace Project
