#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/content/Asset.h"

namespace Engine {

class Font;
class Sprite;

/// How letters are inked. Widths and distances are fractions of the font size.
class TextMaterial final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Takes the place of the text's own colour.
    std::optional<Colour> colour;
    float outline = 0;
    Colour outlineColour = Colour::Black();
    /// How far below the letters their shadow falls.
    float shadow = 0;
    Colour shadowColour = Colour::Black().WithAlpha(0.3f);
};

/// A named look for texts.
class TextStyle final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<Font> font;
    float size = 36;
    /// A text that does not fit shrinks as far as this.
    float minSize = 30;
    Colour colour;
    std::shared_ptr<TextMaterial> material;
    bool wrap = true;
};

/// The pictures that `<sprite=N>` stands for. The game has one, with the id "TextSprites".
class TextSprites final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<std::shared_ptr<Sprite>> sprites;
};

} // namespace Engine
