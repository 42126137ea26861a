#pragma once

#include <string>

#include "engine/text/Typesetting.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Without `Top` or `Bottom` a text is centred vertically.
NAMED_ENUM(TextAlign, int, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight);

/// Rich text that wraps and shrinks to fit its rectangle. In a world canvas it is the world's text too.
class Text final : public Graphic {
public:
    /// The style of a text that is given none.
    static constexpr const char* DefaultStyle = "body";

    void Describe(Fields& fields) override;

    const std::string& Value() const { return value; }
    void Set(std::string text);

    /// Takes the style's colour and material too.
    void SetStyle(std::shared_ptr<TextStyle> value);
    bool HasStyle() const { return style != nullptr; }
    const std::shared_ptr<TextMaterial>& Material() const { return material; }
    void SetMaterial(std::shared_ptr<TextMaterial> value);
    TextAlign Align() const { return align; }
    void SetAlign(TextAlign value);
    /// Before any shrinking.
    float FontSize() const;

    /// How many lines another text would take in this rectangle.
    int CountLines(std::string_view text);
    /// It does not fit even at its smallest size, or a word had to be broken.
    bool IsClipped();

    float PreferredWidth() override;
    float PreferredHeight(float width) override;

private:
    void Build(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) override;
    bool IsMeshStale() const override;
    void Invalidate();
    const std::vector<Letter>& Letters();
    const TextStyle& Style() const;
    bool Wraps() const { return wrap.value_or(Style().wrap); }
    bool Fits(const Paragraph& paragraph, Vec2 room) const;
    Paragraph Fit(const std::vector<Letter>& text, Vec2 room) const;

    std::string value;
    mutable std::shared_ptr<TextStyle> style;
    std::shared_ptr<TextMaterial> material;
    TextAlign align = TextAlign::Centre;
    std::optional<float> size;
    std::optional<bool> wrap;

    std::vector<Letter> letters;
    /// The fonts' version at which `letters` were read.
    std::optional<int> readAt;
    std::optional<float> naturalWidth;
    /// A width, and the height that the text needs at it.
    std::optional<Vec2> measured;
    int atlasVersion = 0;
};

} // namespace Engine
