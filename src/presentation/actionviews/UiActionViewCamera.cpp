/*
 * Aims the close-up camera at a world point and switches it on; Deactivate only disables it, so
 * position and size stay until the next Activate.
 */
#include "presentation/actionviews/UiActionViewCamera.h"

#include "presentation/camera/MathUtil.h"

namespace Project {
namespace {

constexpr float DistanceToGround = 50;

} // namespace

void UiActionViewCamera::Activate(Vec3 worldPosition, float orthographicSize) {
    Camera& camera = *Object().Get<Camera>();
    if (orthographicSize > 0) camera.SetOrthographicSize(orthographicSize);
    Object().SetPosition(MathUtil::CalculateCameraPositionToFocusOnPoint(camera, worldPosition));
    // Enabled last, so that it is already sized and in place when it starts to draw.
    camera.SetEnabled(true);
}

void UiActionViewCamera::Deactivate() {
    Object().Get<Camera>()->SetEnabled(false);
}

void UiActionViewCamera::OnStart() {
    MathUtil::KeepDistance(*Object().Get<Camera>(), DistanceToGround);
}

} // namespace Project
