/*
 * Lays out a string in a rectangle, shrinking it when it doesn't fit, and builds its mesh.
 * `Letters` holds the parsed string and reads it again after `Invalidate` or a change of fonts,
 * dropping the cached measurements. `Fit` searches for a scale, and measuring, clipping checks and
 * `Build` share it, so they agree on the result. Changes that affect measurement go through
 * `Invalidate`, which also asks for layout; the others only mark the mesh.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.96f;
/// Rather than run over its neighbours, a text that is too long for its smallest size shrinks on to this much of it.
constexpr float LastResort = 0.6f;
constexpr float Tolerance = 0.5f;
/// The empty room above and below a line, which may stick out of the rectangle; a fraction of the font size.
constexpr float Leading = 0.2f;

/// A letter where it is drawn: `pen` is on the baseline.
struct Placed {
    const Letter* letter;
    const TextMaterial* material;
    Vec2 pen;
    float size;
};

void AddGlyph(UiMesh& mesh, const Placed& placed, float pixelsPerUnit, float outline, float drop, Colour colour) {
    if (placed.letter->sprite) return;
    // The atlas is asked for the size in pixels, while the bounds are fractions of the font size.
    const auto& image = Use<GlyphAtlas>().Find(placed.letter->glyph, placed.size * pixelsPerUnit, outline);
    const Vec2 pen = placed.pen - Vec2(0, drop * placed.size);
    mesh.AddQuad({pen + image.bounds.min * placed.size, pen + image.bounds.max * placed.size}, image.uv, colour);
}

void AddSprite(UiMesh& mesh, const Placed& placed, float pixelsPerUnit) {
    const Rect bounds = SpriteBounds(*placed.letter->sprite);
    const Rect rect{placed.pen + bounds.min * placed.size, placed.pen + bounds.max * placed.size};
    mesh.SetPicture({placed.letter->sprite, rect.Size() * pixelsPerUnit});
    mesh.AddQuad(rect, {{0, 0}, {1, 1}}, Colour::White());
}

} // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("value", value);
    fields.Optional("material", material);
    fields.Optional("align", align);
    fields.Optional("size", size);
    fields.Optional("wrap", wrap);
    fields.Carried(style);
}

void Text::Set(std::string text) {
    if (text == value) return;
    value = std::move(text);
    Invalidate();
}

void Text::SetStyle(std::shared_ptr<TextStyle> newStyle) {
    // Must come first, because `Style` reads it; a null style gives the default's colour and
    // material.
    style = std::move(newStyle);
    colour = Style().colour;
    material = Style().material;
    Invalidate();
}

void Text::SetMaterial(std::shared_ptr<TextMaterial> newMaterial) {
    material = std::move(newMaterial);
    MarkMeshDirty();
}

void Text::SetAlign(TextAlign newAlign) {
    align = newAlign;
    MarkMeshDirty();
}

float Text::FontSize() const {
    return size.value_or(Style().size);
}

int Text::CountLines(std::string_view text) {
    return static_cast<int>(Fit(ReadLetters(text, *Style().font, FontSize()), Transform().Size()).lines.size());
}

bool Text::IsClipped() {
    const Vec2 room = Transform().Size();
    const Paragraph paragraph = Fit(Letters(), room);
    // Text that fits only below the smallest size counts as clipped too. The 0.01 absorbs rounding
    // when the scale is exactly at that size.
    return !Fits(paragraph, room) || paragraph.scale * FontSize() < std::min(Style().minSize, FontSize()) - 0.01f;
}

float Text::PreferredWidth() {
    // Must run before the cache is checked, since it clears the cache when the letters are read
    // again.
    const auto& text = Letters();
    if (!naturalWidth) naturalWidth = Paragraph::Set(text, 1, Unbounded).size.x;
    return *naturalWidth;
}

float Text::PreferredHeight(float width) {
    const auto& text = Letters();
    if (!measured || measured->x != width) {
        // Remembers only the last width asked for. With unlimited height, only the width can make
        // the text shrink.
        measured = Vec2(width, Fit(text, {width, Unbounded}).size.y);
    }
    return measured->y;
}

void Text::Build(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) {
    // Noted before any glyph is looked up, so if the atlas changes during the build, `IsMeshStale`
    // sees it.
    atlasVersion = Use<GlyphAtlas>().Version();
    const Paragraph paragraph = Fit(Letters(), rect.Size());
    // The alignment counts through three columns, row by row: 5 is column 2 and row 1, giving 1
    // across and 0.5 down.
    const float fromLeft = static_cast<float>(static_cast<int>(align) % 3) / 2;
    // NOLINTNEXTLINE(bugprone-integer-division): the alignment's row is meant to be whole.
    const float fromTop = static_cast<float>(static_cast<int>(align) / 3) / 2;
    const float top = rect.max.y - (rect.Height() - paragraph.size.y) * fromTop;

    std::vector<Placed> all;
    for (const Paragraph::Line& line : paragraph.lines) {
        Vec2 pen(rect.min.x + (rect.Width() - line.width) * fromLeft, top - line.baseline);
        for (const Letter& letter : std::span(letters).subspan(line.begin, line.end - line.begin)) {
            // These point into `letters`, which must not be read again until the mesh is built.
            all.push_back(
                {&letter, letter.material ? letter.material : material.get(), pen, letter.size * paragraph.scale});
            pen.x += letter.advance * paragraph.scale;
        }
    }

    // Layer by layer, so that no outline covers the letter before it.
    for (const Placed& placed : all) {
        const TextMaterial* ink = placed.material;
        if (ink && ink->shadow > 0) AddGlyph(mesh, placed, pixelsPerUnit, ink->outline, ink->shadow, ink->shadowColour);
    }
    for (const Placed& placed : all) {
        const TextMaterial* ink = placed.material;
        if (ink && ink->outline > 0) AddGlyph(mesh, placed, pixelsPerUnit, ink->outline, 0, ink->outlineColour);
    }
    for (const Placed& placed : all) {
        const TextMaterial* ink = placed.material;
        // A material's own colour replaces the text's, which is drawn at full alpha.
        AddGlyph(mesh, placed, pixelsPerUnit, 0, 0, ink && ink->colour ? *ink->colour : colour.WithAlpha(1));
    }
    for (const Placed& placed : all) {
        if (placed.letter->sprite) AddSprite(mesh, placed, pixelsPerUnit);
    }
}

bool Text::IsMeshStale() const {
    return atlasVersion != Use<GlyphAtlas>().Version() || readAt != Use<Fonts>().Version();
}

void Text::Invalidate() {
    // An empty `readAt` differs from every version, so the next `Letters` call reads the string
    // again.
    readAt.reset();
    MarkMeshDirty();
    Transform().MarkDirty();
}

const std::vector<Letter>& Text::Letters() {
    if (readAt != Use<Fonts>().Version()) {
        letters = ReadLetters(value, *Style().font, FontSize());
        readAt = Use<Fonts>().Version();
        naturalWidth.reset();
        measured.reset();
        MarkMeshDirty();
    }
    return letters;
}

const TextStyle& Text::Style() const {
    if (!style) style = Load<TextStyle>(DefaultStyle);
    return *style;
}

bool Text::Fits(const Paragraph& paragraph, Vec2 room) const {
    // A broken word counts as not fitting, so text shrinks before it splits words. At font size 40
    // and full scale, 8 units of height may stick out.
    return !paragraph.brokeWord && paragraph.size.x <= room.x + Tolerance &&
           paragraph.size.y - Leading * FontSize() * paragraph.scale <= room.y + Tolerance;
}

Paragraph Text::Fit(const std::vector<Letter>& text, Vec2 room) const {
    // At most 1, so a font already below the style's smallest size isn't enlarged.
    const float smallest = std::min(Style().minSize / FontSize(), 1.f);
    for (float scale = 1;;) {
        // Wrapping allows the same tolerance as `Fits`, so text given exactly its natural width
        // doesn't wrap through rounding.
        Paragraph paragraph = Paragraph::Set(text, scale, Wraps() ? room.x + Tolerance : Unbounded);
        // With size 40 and smallest 20, the scale falls by 4% a step to exactly 0.5, then on until
        // it is 0.3 or less, where the paragraph is returned even if it doesn't fit. The floor of
        // 0.1 ends the search when the smallest size is 0.
        if (Fits(paragraph, room) || scale <= std::max(smallest * LastResort, 0.1f)) return paragraph;
        scale = scale > smallest ? std::max(scale * ShrinkStep, smallest) : scale * ShrinkStep;
    }
}

} // namespace Engine
