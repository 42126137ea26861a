/*
 * Colours mesh vertices by projecting each one onto a gradient line and asking the subclass's `At`
 * for the colour there, and sizes a line to one screen pixel.
 */
#include "presentation/ui/UiEffects.h"

#include "engine/content/Fields.h"
#include "engine/platform/Screen.h"

namespace Project {

void AngledGradient::Describe(Fields& fields) {
    fields.Optional("angle", angle);
    fields.Optional("ignoreRatio", ignoreRatio);
}

void AngledGradient::Modify(UiMesh& mesh, const Rect& rect) const {
    Vec2 direction(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
    if (!ignoreRatio) direction = glm::normalize(Vec2(direction.x * rect.Height() / rect.Width(), direction.y));
    for (UiVertex& vertex : mesh.vertices) {
        // Positions run from -0.5 to 0.5 across the rectangle. At angle 0 the direction is (1, 0),
        // so t is y + 0.5: 0 at one edge, 1 at the other. At 45 degrees a corner reaches about
        // 1.21, so `At` must accept values outside 0 to 1.
        const Vec2 fromCentre = (vertex.position - rect.Centre()) / rect.Size();
        vertex.colour = vertex.colour * At(direction.y * fromCentre.x + direction.x * fromCentre.y + 0.5f);
    }
}

void UIGradientSimple::Describe(Fields& fields) {
    AngledGradient::Describe(fields);
    fields.Optional("color1", color1);
    fields.Optional("color2", color2);
}

void UIGradientComplex::Key::Describe(Fields& fields) {
    fields("at", at);
    fields("color", color);
}

void UIGradientComplex::Describe(Fields& fields) {
    AngledGradient::Describe(fields);
    fields("gradient", gradient);
}

Colour UIGradientComplex::At(float t) const {
    if (gradient.empty()) return Colour::White();
    // Finds the first key beyond t. With keys at 0, 0.4 and 1, t = 0.5 blends a sixth of the way
    // from the second to the third. Outside the keys the end colours hold.
    const auto next = std::ranges::upper_bound(gradient, t, {}, &Key::at);
    if (next == gradient.begin()) return next->color;
    const Key& last = *std::prev(next);
    return next == gradient.end() ? last.color : Lerp(last.color, next->color, InverseLerp(last.at, next->at, t));
}

void OnePixelLine::OnStart() {
    constexpr float ReferenceHeight = 1920;
    // On a screen 960 pixels high this gives 2 units. It is worked out once, at the start.
    Transform().SetSize(Axis::Vertical, ReferenceHeight / Use<Screen>().Size().y);
}

} // namespace Project
