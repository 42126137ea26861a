/*
 * Gathers the scene's main camera, its movement and zoom controllers and the registered camera
 * targets behind one object. Initialize has to run before the other camera calls, as they use the
 * handles it finds. Direct focusing goes through the movement controller, while timed moves and
 * zooms are tweens that write to the camera.
 */
#include "presentation/camera/CameraController.h"

#include "engine/scene/Scene.h"
#include "presentation/actionviews/UiActionViewCamera.h"
#include "presentation/camera/CameraTarget.h"
#include "presentation/camera/MathUtil.h"
#include "presentation/camera/TouchCamera.h"

namespace Project {

void CameraController::Initialize() {
    camera = Camera::Main();
    movementController = camera->Object().Get<CameraMovementController>();
    zoomController = camera->Object().Get<CameraZoomController>();
    actionViewCamera = FindInScene<UiActionViewCamera>();
    // Targets registered earlier are forgotten; CameraTarget registers again in OnStart.
    cameraTargets.clear();
}

void CameraController::Activate() {
    movementController->Activate();
    zoomController->EnableZoom();
}

Vec3 CameraController::PointInPlane() const {
    return MathUtil::CalculateFocusedPoint(*camera);
}

bool CameraController::PositionIsVisible(Vec3 worldPosition) const {
    // Viewport coordinates run from 0 to 1 across the screen, and points exactly on the edge count
    // as visible.
    const Vec3 point = camera->WorldToViewport(worldPosition);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

float CameraController::OrthographicSize() const {
    return camera->OrthographicSize();
}

void CameraController::SetBounds(Handle<SceneObject> leftBottom, Handle<SceneObject> rightTop) {
    movementController->SetBounds(std::move(leftBottom), std::move(rightTop));
}

void CameraController::TurnOff() {
    camera->SetEnabled(false);
}

void CameraController::TurnOn() {
    camera->SetEnabled(true);
}

void CameraController::FocusOn(Vec3 position) {
    movementController->FocusOnWorldPoint(position);
}

void CameraController::SetPositionDurationBased(Vec3 focusPosition, float duration) {
    // Two moves at once would pull the camera towards different places, so the older one ends
    // first.
    focusTween.Kill();
    const Vec3 destination = MathUtil::CalculateCameraPositionToFocusOnPoint(*camera, focusPosition);
    focusTween = Tweens::Move(camera->Object(), destination, duration);
}

void CameraController::SetZoomSpeedBased(float targetZoom, float zoomSpeed) {
    zoomTween.Kill();
    zoomTween = ZoomTo(targetZoom, zoomSpeed);
}

void CameraController::AddCameraTarget(CameraTarget& target) {
    const Handle<CameraTarget> added = &target;
    // CameraTarget registers both on creation and on start, so the second call must leave the list
    // as it is.
    if (std::ranges::count(cameraTargets, added) == 0) cameraTargets.push_back(added);
}

void CameraController::RemoveCameraTarget(const CameraTarget& target) {
    // Handles whose target is already gone are swept out as well.
    std::erase_if(cameraTargets, [&](const auto& each) { return !each || each == &target; });
}

Handle<CameraTarget> CameraController::GetCameraTarget(std::string_view tag) const {
    for (const auto& target : cameraTargets) {
        if (target && !target->Object().IsDoomed() && target->cameraTargetTag == tag) return target;
    }
    return nullptr;
}

Tween CameraController::ZoomTo(float targetZoom, float zoomSpeed, std::function<void()> onArrival) {
    const float end = zoomController->ClampSize(targetZoom);
    // From size 20 to 30 at a speed of 20 takes 0.5 seconds. A speed of 0 or less gives a duration
    // of 0, which also avoids the division.
    const float duration = zoomSpeed > 0 ? std::abs(targetZoom - OrthographicSize()) / zoomSpeed : 0;
    const auto get = [camera = camera] { return camera->OrthographicSize(); };
    const auto set = [camera = camera](float size) { camera->SetOrthographicSize(size); };
    return Tweens::To(*camera, get, set, end, duration).OnComplete([zoom = zoomController, end, onArrival] {
        // The tween writes to the camera directly, so the zoom controller is given the final size
        // before the caller hears of the arrival.
        zoom->SetSize(end);
        if (onArrival) onArrival();
    });
}

} // namespace Project
