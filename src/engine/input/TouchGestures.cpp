/*
 * Turns touches and wheel turns into swipes and pinches while listening is on. One finger swipes
 * once it passes the drag threshold, and with more down the two lowest-numbered ones pinch.
 * `swipe` and `pinch` hold the last gesture sent, and being empty means that none is under way.
 */
#include "engine/input/TouchGestures.h"

#include "engine/input/EventSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Interface.h"

namespace Engine {
namespace {

constexpr float ReferenceHeight = 1920;
constexpr float PinchOfWheelStep = 50;

Gesture GestureAt(int finger, Vec2 position) {
    // Whether it is over the interface is settled here, at the press, and later moves leave it as
    // it is.
    return {finger, position, position, 0, static_cast<bool>(Use<Interface>().ObjectAt(position))};
}

} // namespace

Gestures::Gestures() {
    Use<Input>().Touched.Subscribe([this](const Touch& touch) { OnTouch(touch); }).AddTo(lifetime);
    Use<Input>().WheelTurned.Subscribe([this](const WheelTurn& turn) { OnWheel(turn); }).AddTo(lifetime);
}

bool Gestures::IsFingerOverUi(int finger) const {
    const auto found = fingers.find(finger);
    return found != fingers.end() && found->second.isOverUi;
}

void Gestures::SetListening(bool value) {
    listening = value;
    // Fingers already down are forgotten, and their moves are ignored until they press again.
    fingers.clear();
    EndGestures();
}

void Gestures::OnTouch(const Touch& touch) {
    if (!listening) return;
    if (touch.kind == Touch::Kind::Pressed) {
        fingers[touch.finger] = GestureAt(touch.finger, touch.position);
    } else if (!fingers.contains(touch.finger)) {
        return;
    } else if (touch.kind == Touch::Kind::Moved) {
        Move(touch.finger, touch.position);
    } else {
        // Ended before the erase, so listeners can still ask whether this finger was over the
        // interface.
        EndGestures();
        fingers.erase(touch.finger);
        // A finger that stays down swipes on from where it is, or the view would jump.
        for (auto& [finger, gesture] : fingers) gesture.startPosition = gesture.position;
    }
}

void Gestures::OnWheel(const WheelTurn& turn) {
    if (!listening || !fingers.empty()) return;
    Pinch(GestureAt(0, turn.position), turn.steps * PinchOfWheelStep);
    // Each turn of the wheel is a complete pinch: one step of -1 gives a pinch in of 50.
    EndGestures();
}

void Gestures::Move(int finger, Vec2 position) {
    if (fingers.size() > 1) {
        const Gesture& first = fingers.begin()->second;
        const Gesture& second = std::next(fingers.begin())->second;
        const float before = glm::distance(first.position, second.position);
        // `first` and `second` refer into the map, so this write changes the distance measured
        // next. A third finger changes neither, and its spread of 0 sends nothing.
        fingers[finger].position = position;
        const float spread = glm::distance(first.position, second.position) - before;

        Gesture gesture = first;
        gesture.position = (first.position + second.position) / 2.f;
        gesture.isOverUi = first.isOverUi || second.isOverUi;
        // Scaled to the reference height: 30 pixels on a screen 960 high count as 60.
        return Pinch(gesture, spread * ReferenceHeight / Use<Screen>().Size().y);
    }

    fingers[finger].position = position;
    const Gesture gesture = fingers[finger];
    // The threshold holds only until the swipe starts. After that the smallest move is sent on.
    if (!swipe && glm::distance(position, gesture.startPosition) <= EventSystem::DragThreshold()) return;
    (std::exchange(swipe, gesture) ? Swiped : SwipeStarted).Emit(gesture);
}

void Gestures::Pinch(Gesture gesture, float spread) {
    if (spread == 0) return;
    // The size is always positive, and the direction shows in which of the two events below is
    // sent.
    gesture.pinchDelta = std::abs(spread);
    pinch = gesture;
    Pinched.Emit(gesture);
    (spread > 0 ? PinchedOut : PinchedIn).Emit(gesture);
}

void Gestures::EndGestures() {
    // Emptied before sending, so a swipe or pinch ends once, and calling this with none under way
    // does nothing.
    if (const auto ended = std::exchange(swipe, std::nullopt)) SwipeEnded.Emit(*ended);
    if (const auto ended = std::exchange(pinch, std::nullopt)) PinchEnded.Emit(*ended);
}

void TouchGestures::OnEnable() {
    Use<Gestures>().SetListening(true);
}

void TouchGestures::OnDisable() {
    if (auto* gestures = Runtime::Find<Gestures>()) gestures->SetListening(false);
}

} // namespace Engine
