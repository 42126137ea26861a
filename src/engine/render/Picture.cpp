/*
 * Composes pictures in memory and writes them to disk. Both methods rely on rows packed without
 * padding, four bytes to a pixel.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/platform/Files.h"

namespace Engine {

void Picture::Blend(const Picture& other, glm::ivec2 corner) {
    // Clips to both pictures. A corner at x -3 starts at column 0 here and column 3 of the other.
    const glm::ivec2 from = glm::max(corner, 0), to = glm::min(corner + other.size, size);
    for (std::ptrdiff_t y = from.y; y < to.y; ++y) {
        for (std::ptrdiff_t x = from.x; x < to.x; ++x) {
            const std::uint8_t* over = &other.pixels[((y - corner.y) * other.size.x + x - corner.x) * 4];
            std::uint8_t* under = &pixels[(y * size.x + x) * 4];
            for (int channel = 0; channel < 4; ++channel) {
                // 128 at alpha 128 over 200 gives 128 + 99 = 227. The limit catches sums above
                // 255.
                under[channel] = std::min(over[channel] + under[channel] * (255 - over[3]) / 255, 255);
            }
        }
    }
}

void Picture::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels, so they must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), size.x, size.y, 32, size.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw FileError(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace Engine
