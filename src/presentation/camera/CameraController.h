#pragma once

#include "core/Namespaces.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
}

namespace Project {

class CameraMovementController;
class CameraTarget;
class CameraZoomController;
class UiActionViewCamera;

/// Carried by an object that wants the camera to look at another in its stead.
class ICameraFocus {
public:
    virtual ~ICameraFocus() = default;
    virtual Handle<SceneObject> GetTarget() const = 0;
};

/// The game's view of the main camera. Focusing slides the camera over the ground, keeping its height and direction.
class CameraController {
public:
    /// Finds the cameras of the game scene.
    void Initialize();
    /// Lets the player pan and zoom.
    void Activate();

    Handle<Camera> MainCamera() const { return camera; }
    Handle<UiActionViewCamera> ActionViewCamera() const { return actionViewCamera; }

    /// The ground point at the centre of the screen.
    Vec3 PointInPlane() const;
    bool PositionIsVisible(Vec3 worldPosition) const;
    float OrthographicSize() const;

    /// The corners limit the camera's own position, not the point that it looks at.
    void SetBounds(Handle<SceneObject> leftBottom, Handle<SceneObject> rightTop);
    void TurnOff();
    void TurnOn();

    void FocusOn(Vec3 position);
    void SetPositionDurationBased(Vec3 focusPosition, float duration);
    /// A speed of 0 or less is instant.
    void SetZoomSpeedBased(float targetZoom, float zoomSpeed);

    void AddCameraTarget(CameraTarget& target);
    void RemoveCameraTarget(const CameraTarget& target);
    /// The first one registered with the tag, or null.
    Handle<CameraTarget> GetCameraTarget(std::string_view tag) const;

private:
    friend class FocusCameraOnObjectState;

    Tween ZoomTo(float targetZoom, float zoomSpeed, std::function<void()> onArrival = {});

    Handle<Camera> camera;
    Handle<CameraMovementController> movementController;
    Handle<CameraZoomController> zoomController;
    Handle<UiActionViewCamera> actionViewCamera;
    std::vector<Handle<CameraTarget>> cameraTargets;
    Tween focusTween;
    Tween zoomTween;
};

} // namespace Project
