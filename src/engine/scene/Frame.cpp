/*
 * Reads the frame clock and builds timers on the loop's phases and routines.
 */
#include "engine/scene/Frame.h"

#include "engine/scene/FrameLoop.h"

namespace Engine::Frame {

namespace {
Routine After(Wait wait, std::function<void()> callback) {
    co_await wait;
    callback();
}
} // namespace

float Delta() {
    return Use<FrameLoop>().delta;
}

double Time() {
    return Use<FrameLoop>().time;
}

std::int64_t Count() {
    return Use<FrameLoop>().count;
}

Stream<> Every(Phase phase) {
    return Use<FrameLoop>().Every(phase);
}

Stream<> Interval(float seconds) {
    return Every().Through<Unit>([seconds, waited = 0.f](Unit, const Observer<Unit>& out) mutable {
        waited += Delta();
        if (waited < seconds) return;
        // Carries the overshoot on, but at most one interval of it. With 1 second and a frame of
        // 3.5, min(2.5, 1) leaves 1: one emission now and one in the next frame.
        waited = std::min(waited - seconds, seconds);
        out.Next({});
    });
}

Subscription AfterFrames(int frames, std::function<void()> callback) {
    // A wait of zero frames would be over at once and call back before this function returns.
    return Run(After(Wait::Frames(std::max(frames, 1)), std::move(callback)));
}

Subscription AfterSeconds(float seconds, std::function<void()> callback) {
    return Run(After(Wait::Seconds(seconds), std::move(callback)));
}

} // namespace Engine::Frame
