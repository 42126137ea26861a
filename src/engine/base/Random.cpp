/*
 * Steps a 64-bit state by a constant and scrambles a copy of it, so one seed gives one sequence.
 */
#include "engine/base/Random.h"

namespace Engine {

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int Random::Range(int min, int max) {
    // An empty range draws no number, so the sequence doesn't move.
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

} // namespace Engine
