#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

/// Pixels in memory, four bytes each: red, green and blue already multiplied by alpha, then alpha.
/// The top row comes first.
struct Picture {
    /// Lays another picture over this one, its top left at `corner`.
    void Blend(const Picture& other, glm::ivec2 corner);
    /// For a picture without clear parts. Throws `FileError`.
    void SavePng(const std::filesystem::path& file) const;

    glm::ivec2 size{0};
    std::vector<std::uint8_t> pixels;
};

} // namespace Engine
