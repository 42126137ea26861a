/*
 * Runs coroutines by polling: a suspended routine keeps a condition in its promise, and Advance
 * resumes it only once that holds. Awaiting another routine makes that routine's Advance the
 * condition, so advancing the outermost one reaches the innermost.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/FrameLoop.h"

namespace Engine {

bool Routine::Advance() {
    auto& waitIsOver = coroutine.promise().waitIsOver;
    if (waitIsOver && !waitIsOver()) return false;
    // Cleared before resuming, because the coroutine stores its next wait here.
    waitIsOver = {};
    coroutine.resume();
    return coroutine.done();
}

void Routine::await_suspend(Coroutine caller) {
    caller.promise().waitIsOver = [this] { return Advance(); };
}

Wait Wait::Frames(int frames) {
    return Wait([end = Frame::Count() + frames] { return Frame::Count() >= end; });
}

Wait Wait::Seconds(float seconds) {
    // Frames that add up to the wait must end it, however their lengths were rounded.
    constexpr double Slack = 1e-5;
    return Wait([start = Frame::Count(), end = Frame::Time() + seconds - Slack] {
        // Without the count, a wait of 0 seconds would be over in the same frame.
        return Frame::Time() >= end && Frame::Count() > start;
    });
}

Subscription Run(Routine routine) {
    const Subscription subscription = Subscription::Open();
    Use<FrameLoop>().Start(std::move(routine), subscription);
    return subscription;
}

Subscription Run(Routine routine, Lifetime& owner) {
    const Subscription subscription = Subscription::Open().AddTo(owner);
    Use<FrameLoop>().Start(std::move(routine), subscription);
    return subscription;
}

} // namespace Engine
