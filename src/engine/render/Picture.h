#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

/// Pixels in memory, four bytes each: red, green and blue already multiplied by alpha, then alpha.
/// The top row comes first.
struct Picture {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> pixels;
};

} // namespace Engine
