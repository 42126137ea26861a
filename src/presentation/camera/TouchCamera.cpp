/*
 * Turns swipes into panning and pinches into zooming. Swipe events move a target position, and
 * OnUpdate brings the camera towards it, then lets it drift once the finger lifts. Pinches change
 * a zoom factor from 0 to 1, which sets the orthographic size and is passed on to Audio. The two
 * controllers work together: the zoom supplies the distance to the ground, and a pinch suspends
 * the panning until it ends.
 */
#include "presentation/camera/TouchCamera.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/input/TouchGestures.h"
#include "engine/scene/Frame.h"
#include "presentation/audio/Audio.h"
#include "presentation/camera/MathUtil.h"

namespace Project {
namespace {

// In world units per frame; a shorter step ends the drift.
constexpr float SmallestDrift = 0.05f;

bool IsOnWorld(const Gesture& gesture) {
    return !gesture.isOverUi && !Use<Gestures>().IsFingerOverUi(gesture.finger);
}

} // namespace

void CameraMovementController::Describe(Fields& fields) {
    fields.Optional("moveSpeed", moveSpeed);
    fields.Optional("inertiaFadeSpeed", inertiaFadeSpeed);
    fields.Optional("axis", axis);
    fields("cameraZoom", cameraZoom);
}

void CameraMovementController::Activate() {
    // The camera handle doubles as the mark that activation has been done.
    if (currentCamera) return;
    currentCamera = Object().Get<Camera>();
    MathUtil::KeepDistance(*currentCamera, cameraZoom->DistanceToGround());
    SubscribeToEvents();
}

void CameraMovementController::SetBounds(Handle<SceneObject> leftBottom, Handle<SceneObject> rightTop) {
    leftBottomBound = std::move(leftBottom);
    rightTopBound = std::move(rightTop);
}

void CameraMovementController::FocusOnWorldPoint(Vec3 point) {
    // Needs the camera that Activate sets. The bounds are not applied here but in MoveBy.
    Object().SetPosition(MathUtil::CalculateCameraPositionToFocusOnPoint(*currentCamera, point));
}

void CameraMovementController::SubscribeToEvents() {
    if (ListeningEvents()) return;
    // A swipe that was running when we stopped listening has ended unheard: let it drift on as any other.
    if (status == Status::Swipe) status = Status::Inertia;
    Gestures& gestures = Use<Gestures>();
    const std::array handlers{
        gestures.SwipeStarted.Subscribe([this](const Gesture& gesture) { OnSwipeStart(gesture); }),
        gestures.Swiped.Subscribe([this](const Gesture& gesture) { OnSwipe(gesture); }),
        gestures.SwipeEnded.Subscribe([this] { status = Status::Inertia; }),
    };
    // Folds the three subscriptions into one, so a single Dispose ends them together and
    // ListeningEvents has one thing to ask.
    listening = Subscription::Open([handlers] { std::ranges::for_each(handlers, &Subscription::Dispose); });
    listening.AddTo(*this);
}

void CameraMovementController::UnsubscribeFromEvents() {
    listening.Dispose();
}

void CameraMovementController::OnSwipeStart(const Gesture& gesture) {
    // Remembered for the whole swipe: one that began on the UI must not pan when the finger slides
    // onto the world.
    lastSwipeStartOk = currentCamera && IsOnWorld(gesture);
    if (!lastSwipeStartOk) return;
    // Starting from where the camera stands drops what was left of an earlier swipe or drift.
    targetPosition = Object().Position();
    status = Status::Swipe;
    lastTouch = gesture.startPosition;
    // Covers the way the finger went between touching down and being recognised as a swipe.
    OnSwipe(gesture);
}

void CameraMovementController::OnSwipe(const Gesture& gesture) {
    if (!lastSwipeStartOk || Use<Input>().TouchCount() > 1) return;
    Vec3 moved = MathUtil::GetPointInPlane(*currentCamera, gesture.position) -
                 MathUtil::GetPointInPlane(*currentCamera, lastTouch);
    if (axis == PanAxis::VERTICAL) moved.x = 0;
    if (axis == PanAxis::HORIZONTAL) moved.z = 0;
    lastTouch = gesture.position;
    // Subtracted so that the ground follows the finger: dragging from ground x 4 to x 6 moves the
    // camera's target 2 to the left.
    targetPosition -= moved;
}

void CameraMovementController::OnUpdate() {
    if (status == Status::Swipe) {
        // Covers a share of the remaining gap. With a moveSpeed of 10 and a frame of 0.02 seconds
        // that is 20%, so a gap of 5 gives a step of 1. The clamp keeps a long frame from
        // overshooting.
        lastMove = (targetPosition - Object().Position()) * Clamp01(moveSpeed * Frame::Delta());
        MoveBy(lastMove);
    } else if (status == Status::Inertia) {
        MoveBy(lastMove);
        // With an inertiaFadeSpeed of 5 and a frame of 0.02 seconds the step keeps 90%: 0.5
        // becomes 0.45.
        lastMove *= 1 - Clamp01(inertiaFadeSpeed * Frame::Delta());
        if (glm::length(lastMove) < SmallestDrift) status = Status::None;
    }
}

void CameraMovementController::MoveBy(Vec3 step) {
    Object().SetPosition(Object().Position() + step);
    // Comes before the clamping, since sliding along the line of sight can change x and z too.
    MathUtil::KeepDistance(*currentCamera, cameraZoom->DistanceToGround());
    if (!leftBottomBound || !rightTopBound) return;

    const Vec3 position = Object().Position();
    // The left bottom corner must have the smaller x and z. The height is kept as KeepDistance
    // left it.
    const Vec3 clamped = glm::min(glm::max(position, leftBottomBound->Position()), rightTopBound->Position());
    Object().SetPosition({clamped.x, position.y, clamped.z});
}

void CameraZoomController::Describe(Fields& fields) {
    fields.Optional("zoomInverseSpeed", zoomInverseSpeed);
    fields("cam", cam);
    fields("zoom", zoom);
    fields.Optional("cameraMovement", cameraMovement);
}

void CameraZoomController::OnCreated() {
    // Lets the first pinch continue from the size that the scene gave the camera.
    currentZoomFactor = FactorOf(cam->OrthographicSize());
}

void CameraZoomController::EnableZoom() {
    if (std::exchange(listeningEvents, true)) return;
    const auto zoomBy = [this](float direction) {
        return [this, direction](const Gesture& gesture) {
            // A larger zoomInverseSpeed zooms more slowly, and it must not be 0. From 0.5, a delta
            // of 20 at 200 gives 0.6 inwards or 0.4 outwards.
            SetZoom(currentZoomFactor + direction * gesture.pinchDelta / zoomInverseSpeed);
        };
    };
    Gestures& gestures = Use<Gestures>();
    gestures.PinchedIn.Where(IsOnWorld).Subscribe(zoomBy(1)).AddTo(*this);
    gestures.PinchedOut.Where(IsOnWorld).Subscribe(zoomBy(-1)).AddTo(*this);
    gestures.Pinched.Where(IsOnWorld).Subscribe([this] { OnPinch(); }).AddTo(*this);
    // Not filtered by IsOnWorld: a pinch that ends over the UI must still give the panning back.
    gestures.PinchEnded.Subscribe([this] { OnPinchEnd(); }).AddTo(*this);
}

void CameraZoomController::SetZoom(float zoomFactor) {
    currentZoomFactor = Clamp01(zoomFactor);
    Audio::SetZoomFactor(currentZoomFactor);
    // Factor 0 gives zoom.x and 1 gives zoom.y; with (10, 30) a factor of 0.25 gives 15.
    cam->SetOrthographicSize(Lerp(zoom.x, zoom.y, currentZoomFactor));
}

float CameraZoomController::DistanceToGround() const {
    // Half the clip range keeps the ground at the centre of the view far from both clip planes: 1
    // and 101 give 50.
    return (cam->FarClip() - cam->NearClip()) * 0.5f;
}

void CameraZoomController::OnPinch() {
    // Further events of the same pinch return here and leave the flag set. Panning that was
    // already off is not noted, so OnPinchEnd will not switch it on.
    if (!cameraMovement || !cameraMovement->ListeningEvents()) return;
    wasCameraMovementEnabled = true;
    cameraMovement->UnsubscribeFromEvents();
}

void CameraZoomController::OnPinchEnd() {
    if (std::exchange(wasCameraMovementEnabled, false) && cameraMovement) cameraMovement->SubscribeToEvents();
}

} // namespace Project
