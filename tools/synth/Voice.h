#pragma once

#include "Recipe.h"

#include <random>

namespace Synth {

constexpr int SampleRate = 44100;

/// Random numbers that are the same on every machine, so that a recipe always gives the same file.
class Dice {
public:
    /// A number from -1 to 1. Half the range is meant to be whole, and its float is off by one in a billion.
    // NOLINTNEXTLINE(bugprone-integer-division,clang-diagnostic-implicit-const-int-float-conversion)
    float Roll() { return static_cast<float>(generator()) / (std::minstd_rand::max() / 2) - 1; }

private:
    std::minstd_rand generator;
};

/// The samples of one note, from silence to silence.
std::vector<float> Play(const Instrument& instrument, float pitch, float length, Dice& dice);

} // namespace Synth
