/*
 * Opens font files with FreeType, finds the glyph for a character and draws it into a bitmap. Find
 * asks the font itself, then its own fallbacks, then the shared ones, and the glyph it returns
 * names the font that has it, whose Render must be used with that index. Advances and kerning are
 * in ems, so they hold for every pixel size.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <filesystem>

#include "engine/content/Fields.h"

namespace Engine {
namespace {

constexpr const char* FontFolder = "/usr/share/fonts/truetype";

void Embolden(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    // FreeType takes the radius in 64ths of a pixel, so 1.5 pixels become 96.
    FT_Stroker_Set(stroker, std::lround(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border only, and replaces the caller's glyph, freeing the old one.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

} // namespace

Font::~Font() {
    // Runs before the library member is released, so the face never outlives FreeType.
    if (face) FT_Done_Face(face);
}

void Font::Describe(Fields& fields) {
    fields("file", file);
    fields.Optional("fallbacks", fallbacks);
}

void Font::OnLoaded(const Node& node) {
    Fonts& fonts = Use<Fonts>();
    // The first font to load starts FreeType; later ones share it.
    if (!fonts.library) {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) node.Fail("FreeType did not start");
        fonts.library.reset(made, FT_Done_FreeType);
    }
    library = fonts.library;

    const auto path = std::filesystem::path(FontFolder) / file;
    if (FT_New_Face(library.get(), path.c_str(), 0, &face) != 0) node["file"].Fail("can't open " + path.string());
}

Font::Glyph Font::Find(char32_t character) {
    const Glyph own = Own(character);
    if (own.index != 0) return own;
    for (const auto* list : {&fallbacks, &Use<Fonts>().fallbacks}) {
        for (const auto& font : *list) {
            // Asks for the fallback's own glyph, not its Find, so fonts that name each other can't
            // loop. Index 0 is FreeType's missing glyph.
            if (const Glyph glyph = font->Own(character); glyph.index != 0) return glyph;
        }
    }
    return own;
}

Font::Glyph Font::Own(char32_t character) {
    // Misses are cached too, with index 0.
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) {
        const unsigned index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances are in font units: 1024 of 2048 units per em gives 0.5.
        entry->second = {this, index, static_cast<float>(advance) / face->units_per_EM};
    }
    return entry->second;
}

float Font::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

Font::Bitmap Font::Render(unsigned index, int pixelSize, float outline) const {
    Bitmap result;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return result;
    }
    if (outline > 0) Embolden(library.get(), glyph, outline);
    // On success the bitmap replaces the outline, which is freed; on failure the outline stays.
    // Either way one glyph is left to release below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = drawn->bitmap;
        result = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), drawn->left, drawn->top, {}};
        for (int y = 0; y < result.height; ++y) {
            // Rows can be padded, so the step is the pitch while only the width is copied.
            const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
            result.pixels.insert(result.pixels.end(), row, row + result.width);
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

void Font::SetFallbacks(std::vector<std::shared_ptr<Font>> fonts) {
    // A font in its own list would hold a shared pointer to itself and never be freed.
    std::erase_if(fonts, [this](const auto& font) { return !font || font.get() == this; });
    fallbacks = std::move(fonts);
    ++Use<Fonts>().version;
}

void Fonts::SetFallbacks(std::vector<std::shared_ptr<Font>> fonts) {
    std::erase(fonts, nullptr);
    fallbacks = std::move(fonts);
    ++version;
}

} // namespace Engine
