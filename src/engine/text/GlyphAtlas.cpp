/*
 * Keeps glyph pictures by font, index, size and outline in one shared square, rendering each when
 * it is first asked for. Find looks in the map, then lets Allocate choose a place and copies the
 * rows there. The rows touched gather in one range, which TakeChangedRows hands over and clears.
 * When the square is full, Reset wipes it and raises the version, so entries taken earlier must be
 * asked for again.
 */
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

/// Small letters are drawn from twice their size, so that they stay even wherever they fall between pixels.
constexpr float OversampledUpTo = 40;
constexpr int LargestSize = 320;
/// Keeps filtering from reaching a neighbour.
constexpr int Margin = 1;

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font::Glyph& glyph, float pixelSize, float outline) {
    const float wanted = pixelSize + std::min(pixelSize, OversampledUpTo);
    // Near sizes share an even one: 15.4 pixels want 30.8 and get 30, while 60 want 100.
    const int size = std::clamp(static_cast<int>(std::round(wanted / 2)) * 2, 2, LargestSize);
    const auto key = std::tuple<const Font*, unsigned, int, float>(glyph.font, glyph.index, size, outline);
    if (const auto found = entries.find(key); found != entries.end()) return found->second;

    const Font::Bitmap bitmap = glyph.font->Render(glyph.index, size, outline * static_cast<float>(size));
    // A blank glyph gets an empty entry, so it is not rendered again.
    if (bitmap.pixels.empty()) return entries[key];

    const glm::ivec2 extent = glm::ivec2(bitmap.width, bitmap.height) + 2 * Margin;
    const glm::ivec2 corner = Allocate(extent);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(&bitmap.pixels[y * bitmap.width], bitmap.width,
                    &pixels[(corner.y + Margin + y) * Side + corner.x + Margin]);
    }
    // This must follow Allocate, whose Reset may have marked the whole picture as changed.
    changedFrom = std::min(changedFrom, corner.y);
    changedTo = std::max(changedTo, corner.y + extent.y);

    const Vec2 low(bitmap.left - Margin, bitmap.top - bitmap.height - Margin);
    const auto scale = static_cast<float>(size);
    return entries[key] = {{low / scale, (low + Vec2(extent)) / scale},
                           {Vec2(corner) / Vec2(Side), Vec2(corner + extent) / Vec2(Side)}};
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() {
    // With nothing changed, 0 - 2048 is raised to a count of 0.
    const int first = std::exchange(changedFrom, Side);
    const int count = std::max(std::exchange(changedTo, 0) - first, 0);
    return {first, count, pixels.data() + first * Side};
}

void GlyphAtlas::Reset() {
    entries.clear();
    pixels.assign(Side * Side, 0);
    // The white corner that panels are drawn with.
    pixels[0] = pixels[1] = pixels[Side] = pixels[Side + 1] = 255;
    cursor = {4, 0};
    shelfHeight = 4;
    changedFrom = 0;
    changedTo = Side;
    ++version;
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
    // Glyphs stand in shelves from left to right; the next shelf starts below the tallest glyph of
    // this one.
    if (cursor.x + size.x > Side) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (cursor.y + size.y > Side) Reset();
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

} // namespace Engine
