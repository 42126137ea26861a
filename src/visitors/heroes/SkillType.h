#pragma once

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Project {

/// What a hero is good at. A skill is trained at the location with its number.
NAMED_ENUM(SkillType, std::int32_t, None = 0, _01_Running, _02_Weightlifting, _03_Galley, _04_Archery, _05_Workout,
           _06_Fighting, _07_Marching, _08_WeightExtreme, _09_Thermae, _10_HorseRacing, _11_ElevenUnknown,
           Cunning = 40);

/// The name without its number: "Running".
inline std::string SkillStatisticsName(SkillType type) {
    const std::string name = EnumName(type);
    return name.substr(name.rfind('_') + 1);
}

} // namespace Project
