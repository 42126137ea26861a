#pragma once

#include "core/states/StackState.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Project {

/// How the camera gets to an object. Speeds are units a second; 0 or less is instant.
struct FocusSettings {
    void Describe(Fields& fields);

    /// Added to the object's x and z.
    Vec2 offset{0};
    bool instantFocus = false;
    float focusSpeed = 30;
    Ease focusEase = Ease::OutQuart;
    bool changeZoom = false;
    bool instantZoom = false;
    /// An orthographic size.
    float zoom = 30;
    float zoomSpeed = 20;
    Ease zoomEase = Ease::OutQuad;
};

/// Moves the camera onto an object, zooming if asked to, and completes when both are done.
class FocusCameraOnObjectState final : public InterruptibleState {
public:
    FocusCameraOnObjectState(Handle<SceneObject> target, FocusSettings settings)
        : target(std::move(target)), settings(std::move(settings)) {}

protected:
    void PerformState(IStackStateMachine& machine) override;
    void InterruptAndComplete(IStackStateMachine& machine) override;
    void Cancel(IStackStateMachine& machine) override;
    void CompleteOnStart(IStackStateMachine& machine) override;

private:
    Vec3 FocusPosition() const;
    void Focus(const HeldState& held);
    void Zoom(const HeldState& held);

    Handle<SceneObject> target;
    FocusSettings settings;
    Lifetime tweens;
    bool focused = false;
    bool zoomed = false;
};

/// Bounds the camera to the city that has just been loaded, and puts it on the city.
class PrepareCameraState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
