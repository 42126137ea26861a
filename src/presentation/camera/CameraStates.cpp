/*
 * Runs camera moves as steps of a state machine. PrepareCameraState sets the bounds and replaces
 * itself with an instant FocusCameraOnObjectState. That state starts a focus and a zoom side by
 * side, each with its own flag, and whichever finishes last completes the held state. Its tweens
 * belong to one Lifetime, so interrupting or cancelling clears both together.
 */
#include "presentation/camera/CameraStates.h"

#include "app/App.h"
#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/CameraTarget.h"
#include "presentation/camera/MathUtil.h"
#include "presentation/camera/TouchCamera.h"
#include "world/cities/City.h"
#include "world/cities/CityBehaviour.h"

namespace Project {

void FocusSettings::Describe(Fields& fields) {
    fields.Optional("offset", offset);
    fields.Optional("instantFocus", instantFocus);
    fields.Optional("focusSpeed", focusSpeed);
    fields.Optional("focusEase", focusEase);
    fields.Optional("changeZoom", changeZoom);
    fields.Optional("instantZoom", instantZoom);
    fields.Optional("zoom", zoom);
    fields.Optional("zoomSpeed", zoomSpeed);
    fields.Optional("zoomEase", zoomEase);
}

void FocusCameraOnObjectState::PerformState(IStackStateMachine& machine) {
    // The object may name another to look at. That answer can be null too, so the check comes
    // after the redirection.
    if (const auto redirection = target ? target->Get<ICameraFocus>() : nullptr) target = redirection->GetTarget();
    if (!target) {
        Log::Error("Не передан объект, на котором нужно сфокусироваться");
        return machine.StateFailed(*this);
    }
    // Keeps the state open after this method returns, so that a tween's callback can complete it
    // later.
    const HeldState held = machine.Hold();
    // Focus must come before Zoom: it kills the tweens bound to the camera, and the zoom's tween
    // is one of those.
    Focus(held);
    Zoom(held);
    // True here when neither part needs a tween; otherwise the callbacks complete the state.
    if (focused && zoomed) held.Complete();
}

void FocusCameraOnObjectState::InterruptAndComplete(IStackStateMachine& machine) {
    // Cleared before the jump, so that a running move cannot drag the camera away from the final
    // position.
    tweens.Clear();
    CompleteOnStart(machine);
}

void FocusCameraOnObjectState::Cancel(IStackStateMachine& machine) {
    tweens.Clear();
    machine.StateFailed(*this);
}

void FocusCameraOnObjectState::CompleteOnStart(IStackStateMachine& machine) {
    if (target) App::CameraController().FocusOn(FocusPosition());
    machine.StateCompleted(*this);
}

Vec3 FocusCameraOnObjectState::FocusPosition() const {
    // The offset's y goes to the world's z: an object at (10, 2, 5) with offset (1, -3) gives (11,
    // 2, 2).
    return target->Position() + Vec3(settings.offset.x, 0, settings.offset.y);
}

void FocusCameraOnObjectState::Focus(const HeldState& held) {
    CameraController& controller = App::CameraController();
    focused = settings.instantFocus || settings.focusSpeed <= 0;
    if (focused) return controller.FocusOn(FocusPosition());

    Camera& camera = *controller.MainCamera();
    const Vec3 destination = MathUtil::CalculateCameraPositionToFocusOnPoint(camera, FocusPosition());
    // A distance of 60 at the default speed of 30 takes 2 seconds. Speeds of 0 or less have
    // returned above, so the division holds.
    const float duration = glm::distance(destination, camera.Object().Position()) / settings.focusSpeed;
    Tweens::Kill(camera);
    Tweens::Move(camera.Object(), destination, duration)
        .SetEase(settings.focusEase)
        .AddTo(tweens)
        .OnComplete([this, held] {
            focused = true;
            if (zoomed) held.Complete();
        });
}

void FocusCameraOnObjectState::Zoom(const HeldState& held) {
    CameraController& controller = App::CameraController();
    // Also true when no zoom is wanted, so that the end of the focus does not wait for one.
    zoomed = !settings.changeZoom || settings.instantZoom || settings.zoomSpeed <= 0;
    if (!settings.changeZoom) return;
    if (zoomed) return controller.zoomController->SetSize(settings.zoom);

    const auto onArrival = [this, held] {
        zoomed = true;
        if (focused) held.Complete();
    };
    controller.ZoomTo(settings.zoom, settings.zoomSpeed, onArrival).SetEase(settings.zoomEase).AddTo(tweens);
}

void PrepareCameraState::Enter(IStackStateMachine& machine) {
    CameraController& controller = App::CameraController();
    const CityBehaviour& city = *Game::City().CityBehaviour();
    // Without a tagged target the error is logged and the city's own object is used, so loading
    // goes on.
    const auto target = controller.GetCameraTarget("City");
    if (!target) Log::Error("The city has no camera target tagged \"City\"");

    controller.SetBounds(city.leftBottomBound, city.rightTopBound);
    // The settings leave changeZoom false, so the camera is placed at once and its size stays as
    // it was.
    machine.ReplaceState(State<FocusCameraOnObjectState>(target ? &target->Object() : &city.Object(),
                                                         FocusSettings{.instantFocus = true}));
}

} // namespace Project
