/*
 * Collects raw input as queued functions and plays them back in order in the frame's input phase.
 * Playback updates the held fingers and the keys of this frame, and drops touches that do not fit
 * that state before listeners hear of them.
 */
#include "engine/input/Input.h"

#include "engine/base/Log.h"
#include "engine/scene/Frame.h"

namespace Engine {

Input::Input() {
    Frame::Every(Phase::Input).Subscribe([this] { BeginFrame(); }).AddTo(lifetime);
}

void Input::Press(int finger, Vec2 position) {
    used = true;
    queue.emplace_back([=, this] {
        // A finger pressed twice without a release has its old press ended first, at its last
        // known position.
        if (fingers.contains(finger)) Apply({Touch::Kind::Cancelled, finger, fingers[finger]});
        Apply({Touch::Kind::Pressed, finger, position});
    });
}

void Input::Move(int finger, Vec2 position) {
    queue.emplace_back([=, this] { Apply({Touch::Kind::Moved, finger, position}); });
}

void Input::Release(int finger, Vec2 position) {
    // Listeners see the last stretch of movement before the finger lifts.
    Move(finger, position);
    queue.emplace_back([=, this] { Apply({Touch::Kind::Released, finger, position}); });
}

void Input::ReleaseAll() {
    queue.emplace_back([this] {
        // Loops over a copy, since `Apply` erases from `fingers`.
        for (const auto& [finger, position] : std::map(fingers)) Apply({Touch::Kind::Cancelled, finger, position});
    });
}

void Input::Wheel(Vec2 position, float steps) {
    queue.emplace_back([=, this] { WheelTurned.Emit({position, steps}); });
}

void Input::PressKey(Key key) {
    used = true;
    // Who gets the key is decided at playback, not when it arrives.
    queue.emplace_back([=, this] { intercepted.HasSubscribers() ? intercepted.Emit(key) : keysDown.push_back(key); });
}

Subscription Input::InterceptKeys(std::function<void(Key)> receive) {
    return intercepted.Subscribe(std::move(receive));
}

bool Input::KeyWentDown(Key key) const {
    return std::ranges::find(keysDown, key) != keysDown.end();
}

void Input::BeginFrame() {
    keysDown.clear();
    pointerWentDown = false;
    // The queue is emptied before the loop, so input added by a listener waits for the next frame.
    for (const auto& event : std::exchange(queue, {})) Log::Guarded("input", event);
}

void Input::Apply(const Touch& touch) {
    const auto held = fingers.find(touch.finger);
    if (touch.kind == Touch::Kind::Pressed) {
        fingers[touch.finger] = touch.position;
        pointerWentDown = true;
    } else if (held == fingers.end()) {
        return;
    } else if (touch.kind != Touch::Kind::Moved) {
        fingers.erase(held);
    } else if (std::exchange(held->second, touch.position) == touch.position) {
        // A move to the same position is no news.
        return;
    }
    Touched.Emit(touch);
}

} // namespace Engine
