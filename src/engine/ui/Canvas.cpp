/*
 * Fits canvases to the screen and keeps the enabled ones listed with the `Interface`. A screen
 * canvas is laid out in reference units and scaled by its object, so its world positions are
 * already pixels; a world canvas goes through the main camera. `SafeArea` works by anchors, as
 * fractions of the screen.
 */
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"

namespace Engine {

void Canvas::Describe(Fields& fields) {
    fields.Optional("space", space);
    fields.Optional("scaling", scaling);
    fields.Optional("referenceSize", referenceSize);
    fields.Optional("facesCamera", facesCamera);
    fields.Optional("sortingOrder", sortingOrder);
    fields.Optional("overrideSorting", overrideSorting);
}

std::optional<Mat4> Canvas::ToScreen() const {
    if (space == CanvasSpace::Screen) return Mat4(1);
    const auto camera = Camera::Main();
    if (!camera || !camera->IsActiveAndEnabled()) return std::nullopt;

    const View view = camera->GetView();
    const Vec3 half(Use<Screen>().Size() / 2.f, 1);
    // Takes -1 to 1 onto the screen's pixels: at a width of 1080, -1 gives 0 and 1 gives 1080.
    const Mat4 fromWorld = glm::scale(glm::translate(Mat4(1), half), half) * view.Matrix();
    if (!facesCamera) return fromWorld;

    const Vec3 centre = Object().Position();
    // Undoes the object's rotation and puts the camera's in its place. The translations around it
    // make the canvas turn about its own position, not the world's origin.
    const Mat4 turn = glm::mat4_cast(view.rotation * glm::inverse(Object().Rotation()));
    return glm::translate(glm::translate(fromWorld, centre) * turn, -centre);
}

void Canvas::FitScreen() {
    if (space != CanvasSpace::Screen) return;
    const Vec2 screen = Use<Screen>().Size();
    const Vec2 ratio = screen / referenceSize;
    // On a 1080 x 2400 screen with a 1080 x 1920 reference the ratios are 1 and 1.25. `Expand`
    // takes 1 and lays out 1080 x 2400 units; `Height` takes 1.25 and lays out 864 x 1920.
    const float scale = scaling == CanvasScaling::Height ? ratio.y : std::min(ratio.x, ratio.y);
    Layout::Impose(Transform(), screen / scale);

    const Vec3 position(screen * Transform().Pivot(), 0);
    if (Object().LocalScale() != Vec3(scale)) Object().SetLocalScale(Vec3(scale));
    if (Object().LocalPosition() != position) Object().SetLocalPosition(position);
}

void Canvas::OnCreated() {
    Transform().parts.canvas = this;
}

void Canvas::OnEnable() {
    Use<Interface>().canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    if (auto* interface = Runtime::Find<Interface>()) std::erase(interface->canvases, this);
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksRaycasts", blocksRaycasts);
}

void Mask::Describe(Fields& fields) {
    fields.Optional("showGraphic", showGraphic);
}

void SafeArea::OnUpdate() {
    const Screen& screen = Use<Screen>();
    const Screen::Insets& insets = screen.SafeInsets();
    const Vec2 min = Vec2(insets.left, insets.bottom) / screen.Size();
    const Vec2 max = 1.f - Vec2(insets.right, insets.top) / screen.Size();
    // Runs on each update, so the anchors are set only when they differ.
    if (min != Transform().AnchorMin() || max != Transform().AnchorMax()) Transform().SetAnchors(min, max);
}

} // namespace Engine
