/*
 * Starts each kind of wait by handing `done` to a tick stream, a timer or a frame counter, and
 * returns the subscription for it.
 */
#include "core/states/WaitStates.h"

#include "core/time/TimeSystem.h"
#include "engine/scene/Frame.h"

namespace Core {

Subscription WaitState::StartWaiting(HeldState done) {
    // Counts down in the state's own field, so the subscription mustn't outlive the state. A wait
    // of 1 with ticks of 0.4 leaves 0.6, 0.2, then -0.2, and ends in the third.
    const auto over = [this](float seconds) { return (time -= seconds) <= 0; };
    return TimeSystem::Session().Ticks(ignoreTimeStop).First(over).Subscribe(std::move(done));
}

WaitTimerState::WaitTimerState(float seconds, Handle<ITimerSetCallbackReceiver> receiver)
    : WaitTimerState(seconds, [receiver](const TimerPtr& timer) {
          if (receiver) receiver->OnTimerSet(timer);
      }) {}

WaitTimerState::WaitTimerState(float seconds, std::function<void(const TimerPtr&)> onTimerSet)
    : seconds(seconds), onTimerSet(std::move(onTimerSet)) {}

Subscription WaitTimerState::StartWaiting(HeldState done) {
    const TimerPtr timer = TimeSystem::Session().AddTimer(seconds, std::move(done));
    if (onTimerSet) onTimerSet(timer);
    return timer->AsSubscription();
}

Subscription WaitForFramesState::StartWaiting(HeldState done) {
    return Frame::AfterFrames(framesCount, std::move(done));
}

} // namespace Core
