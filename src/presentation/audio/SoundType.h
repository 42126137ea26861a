/*
 * Names sounds and music moods by fixed integers. A name without a number takes the one after its
 * neighbour, so Music is 14 and Achievement3 is 16; inserting a name before them would shift both,
 * up to the next explicit number.
 */
#pragma once

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Project {

/// Every sound that the game asks for. The values from 110 up are the loops of the locations.
NAMED_ENUM(SoundType, std::int32_t, None = 0, SpendCoins, CollectCoins, Achievement, ButtonClick, WindowOpen,
           WindowClose, SwipeLeft, SwipeRight, GalleyMoving, CollectGems, SpendGems, Marching, TrainingPeople, Music,
           Achievement2, Achievement3, LotOfCoins, Horses, SampleLocationSound = 100, _01_Running = 110,
           _01_Running_wine, _01_Running_fan, _02_WeightLifting = 120, _02_weightlifting_jedi,
           _02_weightlifting_rickshaw, _03_Galley = 130, _04_Archery = 140, _05_Workout = 150, _05_workout_jumprails1,
           _05_workout_leg_lift, _05_workout_press_on_crossbar, _05_workout_press_on_the_bench,
           _05_workout_pull_up_hor_bar, _05_workout_theromanchair, _06_Fighting = 160, _06_Fighting_2,
           _07_Marching = 170, _08_WeightExtreme_stone = 180, _08_WeightExtreme_jar, _08_WeightExtreme_wheel,
           _09_Thermae = 190, _10_HorseRacing_1 = 200, _10_HorseRacing_2);

// Audio::SetMusicType passes the number itself to the mixer as a parameter, so the values must
// match what the sound project expects.
NAMED_ENUM(MusicType, std::int32_t, LoadingOrTutorial = 0, Main = 1);

} // namespace Project
