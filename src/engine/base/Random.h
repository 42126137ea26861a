#pragma once

#include <cstdint>

namespace Engine {

/// A source of chance that gives the same numbers on every machine. The game's one generator is `Chance()`.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    /// From 0 up to but not including 1.
    float Value();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::uint64_t state;
};

} // namespace Engine
