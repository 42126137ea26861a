#pragma once

#include "core/Namespaces.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Camera;
struct Gesture;
} // namespace Engine

namespace Project {

class CameraZoomController;

/// The world axes along which the player can pan: both, only x, or only z.
NAMED_ENUM(PanAxis, std::int32_t, BOTH = 0, HORIZONTAL, VERTICAL);

/// Pans its camera so that the ground follows the finger, and lets it drift on when the finger lifts.
class CameraMovementController final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Activate();
    void SetBounds(Handle<SceneObject> leftBottom, Handle<SceneObject> rightTop);
    void FocusOnWorldPoint(Vec3 point);

    bool ListeningEvents() const { return listening.IsActive(); }
    void SubscribeToEvents();
    /// A glide under way goes on to its target.
    void UnsubscribeFromEvents();

private:
    enum class Status { None, Swipe, Inertia };

    void OnUpdate() override;
    void OnDisable() override { UnsubscribeFromEvents(); }
    void OnSwipeStart(const Gesture& gesture);
    void OnSwipe(const Gesture& gesture);
    void MoveBy(Vec3 step);

    float moveSpeed = 15;
    float inertiaFadeSpeed = 5;
    PanAxis axis = PanAxis::BOTH;
    Handle<CameraZoomController> cameraZoom;

    Handle<Camera> currentCamera;
    Handle<SceneObject> leftBottomBound;
    Handle<SceneObject> rightTopBound;
    Subscription listening;
    Status status = Status::None;
    bool lastSwipeStartOk = false;
    Vec2 lastTouch{0};
    Vec3 targetPosition{0};
    Vec3 lastMove{0};
};

/// Zooms its camera with a pinch, and keeps it from panning meanwhile.
class CameraZoomController final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void EnableZoom();
    /// From 0, the closest, to 1.
    void SetZoom(float zoomFactor);
    /// The same by orthographic size.
    void SetSize(float size) { SetZoom(FactorOf(size)); }
    float ClampSize(float size) const { return std::clamp(size, zoom.x, zoom.y); }
    float DistanceToGround() const;

private:
    void OnCreated() override;
    float FactorOf(float size) const { return InverseLerp(zoom.x, zoom.y, size); }
    void OnPinch();
    void OnPinchEnd();

    float zoomInverseSpeed = 750;
    Handle<Camera> cam;
    /// The smallest and the largest orthographic size.
    Vec2 zoom{0};
    Handle<CameraMovementController> cameraMovement;

    bool listeningEvents = false;
    bool wasCameraMovementEnabled = false;
    float currentZoomFactor = 0;
};

} // namespace Project
