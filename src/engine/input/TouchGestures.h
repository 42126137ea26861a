#pragma once

#include <map>
#include <optional>

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// A swipe or a pinch, in screen pixels from the bottom left.
struct Gesture {
    int finger = 0;
    Vec2 startPosition{0};
    Vec2 position{0};
    /// How much the distance between the fingers changed, as if the screen were 1920 high; never negative.
    float pinchDelta = 0;
    /// Whether it began on the interface.
    bool isOverUi = false;
};

/// Recognizes swipes and pinches while a `TouchGestures` is enabled. A turn of the wheel is a whole short pinch.
class Gestures final : public Module {
public:
    Gestures();

    Subject<Gesture> SwipeStarted;
    Subject<Gesture> Swiped;
    Subject<Gesture> SwipeEnded;
    /// Comes before each `PinchedIn` (fingers together) and `PinchedOut`.
    Subject<Gesture> Pinched;
    Subject<Gesture> PinchedIn;
    Subject<Gesture> PinchedOut;
    Subject<Gesture> PinchEnded;

    /// Whether a finger that is down came down on the interface.
    bool IsFingerOverUi(int finger) const;

private:
    friend class TouchGestures;

    void SetListening(bool value);
    void OnTouch(const Touch& touch);
    void OnWheel(const WheelTurn& turn);
    void Move(int finger, Vec2 position);
    void Pinch(Gesture gesture, float spread);
    void EndGestures();

    std::map<int, Gesture> fingers;
    std::optional<Gesture> swipe;
    std::optional<Gesture> pinch;
    bool listening = false;
    Lifetime lifetime;
};

/// The switch for `Gestures`. Disabling it ends a running swipe or pinch.
class TouchGestures final : public Behaviour {
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
