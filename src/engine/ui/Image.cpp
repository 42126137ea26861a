/*
 * Builds an image's triangles from a sprite, which may be sliced, tiled or fitted, or else from a
 * rounded panel with a lip and a shadow. A sprite wins over a panel, and with neither the mesh
 * stays empty. The border goes on top, and the fill cuts the result last. Positions have y upwards
 * but picture coordinates run downwards, and `colour` goes in with an alpha of 1, since the mesh
 * leaves the graphic's own out.
 */
#include "engine/ui/Image.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr Rect WholePicture{{0, 0}, {1, 1}};
constexpr Colour ShadowColour{0.16f, 0.09f, 0.04f, 0.3f};

/// Darker, and richer too: plain shading would turn cream grey.
Colour LipOf(Colour face) {
    // A channel at 1 becomes 0.82 and one at 0.5 about 0.32, so weak channels lose a larger share
    // and the hue deepens.
    return (face * face * 0.35f + face * 0.47f).WithAlpha(1);
}

void AddSlices(UiMesh& mesh, const Rect& rect, const Sprite& sprite, Colour colour) {
    const auto& [left, top, right, bottom] = sprite.GetBorder();
    // Borders shrink when they do not fit: 40 units of left and right in a width of 20 give 0.5,
    // and the two meet. They never grow, and the inner limit of 1 avoids dividing by zero.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(Vec2(left + right, top + bottom), 1.f), 1.f);
    const float xs[] = {rect.min.x, rect.min.x + left * squeeze.x, rect.max.x - right * squeeze.x, rect.max.x};
    // Listed from the top down to match `vs`, which is why each quad takes its lower edge from `y
    // + 1`.
    const float ys[] = {rect.max.y, rect.max.y - top * squeeze.y, rect.min.y + bottom * squeeze.y, rect.min.y};
    const float us[] = {0, left / sprite.Size().x, 1 - right / sprite.Size().x, 1};
    const float vs[] = {0, top / sprite.Size().y, 1 - bottom / sprite.Size().y, 1};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            mesh.AddQuad({{xs[x], ys[y + 1]}, {xs[x + 1], ys[y]}}, {{us[x], vs[y]}, {us[x + 1], vs[y + 1]}}, colour);
        }
    }
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("fit", fit);
    fields.Optional("panel", panel);
    fields.Optional("corners", corners);
    fields.Optional("lip", lip);
    fields.Optional("lipColour", lipColour);
    fields.Optional("border", border);
    fields.Optional("borderColour", borderColour);
    fields.Optional("shadow", shadow);
    fields.Optional("fillMethod", fillMethod);
    fields.Optional("fillAmount", fillAmount);
}

void Image::SetSprite(std::shared_ptr<Sprite> value) {
    if (sprite == value) return;
    sprite = std::move(value);
    MarkMeshDirty();
    // The preferred size comes from the sprite, so the layout has to hear of it too.
    Transform().MarkDirty();
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = Transform();
    // Draws both anchors together at the pivot's place between them, since only then is the size
    // delta the whole size.
    const Vec2 anchor = glm::mix(rect.AnchorMin(), rect.AnchorMax(), rect.Pivot());
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(sprite->Size());
}

void Image::MakePanel() {
    panel = true;
    MarkMeshDirty();
}

void Image::SetCorners(Vec4 radii) {
    corners = radii;
    MarkMeshDirty();
}

void Image::SetFillAmount(float value) {
    // NaN, as from 0 / 0, counts as empty. If stored, it would differ from itself and mark the
    // mesh dirty at every call.
    value = std::isnan(value) ? 0 : Clamp01(value);
    if (std::exchange(fillAmount, value) != value) MarkMeshDirty();
}

float Image::PreferredWidth() {
    return sprite ? sprite->Size().x : 0;
}

float Image::PreferredHeight(float) {
    return sprite ? sprite->Size().y : 0;
}

void Image::Build(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) {
    if (rect.IsEmpty() || fillAmount <= 0) return;
    // One pixel in the rectangle's units: 0.5 at two pixels per unit.
    const float pixel = 1 / pixelsPerUnit;
    if (sprite) {
        BuildSprite(mesh, rect, pixelsPerUnit);
    } else if (panel) {
        BuildPanel(mesh, rect, pixel);
    } else {
        return;
    }
    if (border > 0) {
        // Without this the rim would be drawn with the sprite's picture.
        mesh.SetPicture({});
        mesh.AddRim({{rect.min + Vec2(0, lip), rect.max}, corners}, border, borderColour, pixel);
    }
    // Comes after the border, so that lip, shadow and rim are cut along with the rest.
    if (fillAmount < 1) ApplyFill(mesh, rect);
}

void Image::BuildPanel(UiMesh& mesh, const Rect& rect, float pixel) const {
    const Colour face = colour.WithAlpha(1);
    // Only as high as can show, so that a fading panel does not darken all over.
    const float lipHeight = std::min(rect.Height() - lip, lip + 2 * std::max(corners.z, corners.w));
    // With a height of 100, a lip of 8 and corners of 20, the strip is min(92, 48) = 48 high:
    // enough to show behind the face's rounded lower corners.
    const RoundedRect lipShape{{rect.min, {rect.max.x, rect.min.y + lipHeight}}, corners};
    const RoundedRect faceShape{{rect.min + Vec2(0, lip), rect.max}, corners};
    if (shadow > 0) {
        const RoundedRect cast{rect.Moved({0, -shadow / 3}), corners + 1.f};
        const RoundedRect over[] = {faceShape, lipShape};
        mesh.AddRoundedUnder(cast, ShadowColour, shadow * 2, std::span(over).first(lip > 0 ? 2 : 1), pixel);
    }
    // The face is added after the lip and covers its upper part.
    if (lip > 0) mesh.AddRounded(lipShape, {}, lipColour.value_or(LipOf(face)), pixel);
    mesh.AddRounded(faceShape, {}, face, pixel);
}

void Image::BuildSprite(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) const {
    const Colour tint = colour.WithAlpha(1);
    const auto show = [&](Vec2 whole) { mesh.SetPicture({sprite, whole * pixelsPerUnit}); };
    // A sprite with a border is sliced whatever `fit` says.
    if (!sprite->GetBorder().IsEmpty()) {
        show(sprite->Size());
        return AddSlices(mesh, rect, *sprite, tint);
    }

    const Vec2 ratio = rect.Size() / sprite->Size();
    if (fit == ImageFit::Tile) {
        // Copies fill the height and are stretched to a whole number, at least one: a 100 x 50
        // sprite in 330 x 50 gives 3.3, so three copies of 110.
        const float count = std::max(std::round(ratio.x / ratio.y), 1.f);
        show({rect.Width() / count, rect.Height()});
        for (float i = 0; i < count; ++i) {
            mesh.AddQuad({rect.At({i / count, 0}), rect.At({(i + 1) / count, 1})}, WholePicture, tint);
        }
        return;
    }

    Vec2 whole = rect.Size();
    if (fit == ImageFit::Contain) whole = sprite->Size() * std::min(ratio.x, ratio.y);
    if (fit == ImageFit::Cover) whole = sprite->Size() * std::max(ratio.x, ratio.y);
    // `whole` is the picture's full size and `half` covers only what fits. For a 100 x 50 sprite
    // in 200 x 200, `Cover` makes it 400 x 200 and shows 0.25 to 0.75 of its width; `Contain`
    // makes it 200 x 100 and shows it all.
    const Vec2 half = glm::min(whole, rect.Size()) / 2.f;
    show(whole);
    mesh.AddRounded({{rect.Centre() - half, rect.Centre() + half}, corners}, {0.5f - half / whole, 0.5f + half / whole},
                    tint, 1 / pixelsPerUnit);
}

void Image::ApplyFill(UiMesh& mesh, const Rect& rect) const {
    switch (fillMethod) {
        // The cut runs along one axis, so the point's other coordinate does not matter: a fill of
        // 0.25 in a width of 200 cuts 50 from the left edge.
        case FillMethod::Horizontal: return mesh.Cut(rect.At(Vec2(fillAmount)), {-1, 0});
        case FillMethod::Vertical: return mesh.Cut(rect.At(Vec2(fillAmount)), {0, -1});
        case FillMethod::Radial: return mesh.KeepSector(rect.Centre(), fillAmount);
    }
}

} // namespace Engine
