#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Runtime.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

/// A typeface installed on the system. Its measures are fractions of the font size.
class Font final : public Asset {
public:
    struct Glyph {
        Font* font = nullptr;
        unsigned index = 0;
        float advance = 0;
    };

    /// A glyph's coverage, top row first, and where its top left lies from the pen.
    struct Bitmap {
        int width = 0, height = 0, left = 0, top = 0;
        std::vector<unsigned char> pixels;
    };

    ~Font() override;
    void Describe(Fields& fields) override;
    void OnLoaded(const Node& node) override;

    /// From this font, its fallbacks or the general ones; else this font's sign for a missing glyph.
    Glyph Find(char32_t character);
    float Kerning(unsigned left, unsigned right) const;
    /// With `outline`, grown by that many pixels all round.
    Bitmap Render(unsigned index, int pixelSize, float outline) const;

    void SetFallbacks(std::vector<std::shared_ptr<Font>> fonts);

private:
    Glyph Own(char32_t character);

    std::string file;
    std::vector<std::shared_ptr<Font>> fallbacks;
    std::shared_ptr<FT_LibraryRec_> library;
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
};

/// What all fonts share.
class Fonts final : public Module {
public:
    /// Asked for a glyph that a font and its own fallbacks lack.
    void SetFallbacks(std::vector<std::shared_ptr<Font>> fonts);
    /// Changes whenever any fallbacks do.
    int Version() const { return version; }

private:
    friend class Font;

    std::shared_ptr<FT_LibraryRec_> library;
    std::vector<std::shared_ptr<Font>> fallbacks;
    int version = 0;
};

} // namespace Engine
