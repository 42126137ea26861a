#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

namespace Engine {

/// A character or an inline sprite, with the look that the tags around it give it.
struct Letter {
    char32_t character = 0;
    Font::Glyph glyph;
    std::shared_ptr<Sprite> sprite;
    /// Null for the text's own.
    const TextMaterial* material = nullptr;
    float size = 0;
    float advance = 0;
};

/// Reads UTF-8 with `<sprite=N>`, `<size=N>`, `<size=N%>` and `<font="id" material="id">`. Each closing tag ends the
/// latest of its own kind, so they may close in any order. Anything else in angle brackets is shown as it stands.
std::vector<Letter> ReadLetters(std::string_view text, Font& font, float size);
std::string WithoutTags(std::string_view text);
/// Where an inline sprite stands around the pen, in fractions of the font size.
Rect SpriteBounds(const Sprite& sprite);

/// Letters broken into lines.
struct Paragraph {
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0;
        /// Downwards from the paragraph's top.
        float baseline = 0;
    };

    /// Letters are drawn at `scale` times their size.
    static Paragraph Set(const std::vector<Letter>& letters, float scale, float maxWidth);

    std::vector<Line> lines;
    Vec2 size{0};
    float scale = 1;
    bool brokeWord = false;
};

} // namespace Engine
