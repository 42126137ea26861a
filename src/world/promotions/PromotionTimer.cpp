/*
 * Keeps at most one session timer: starting cancels the running one first, and a missing or
 * overdue timer reports zero time left, never a negative one.
 */
#include "world/promotions/PromotionTimer.h"

#include "core/time/TimeSystem.h"

namespace Project {

void PromotionTimer::Start(float seconds, std::function<void()> onFinished) {
    Cancel();
    timer = TimeSystem::Session().AddTimer(name, seconds, std::move(onFinished));
}

void PromotionTimer::Cancel() {
    if (timer && timer->IsActive()) timer->Cancel();
}

TimeSpan PromotionTimer::TimeLeft() const {
    return timer ? std::max(timer->TimeLeft(), TimeSpan()) : TimeSpan();
}

} // namespace Project
