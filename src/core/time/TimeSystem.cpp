#include "core/time/TimeSystem.h"

#include <algorithm>
#include <stdexcept>

#include "core/time/ServerTimeController.h"
#include "core/time/TimeCounter.h"
#include "engine/scene/Frame.h"

namespace Core {

struct TimeSystem::Ticker {
    Observer<float> observer;
};

void TimeCounter::OnUpdate() {
    if (const auto system = timeSystem.lock()) system->IncreaseTime(Frame::Delta());
}

TimeSystem::~TimeSystem() {
    Drop(updatables);
    Drop(realTimeUpdatables);
    // A saved timer outlives the queue, and must not keep what its callback holds.
    for (const TimerPtr& timer : std::exchange(timers, {})) timer->callback = {};
}

TimeSystem* TimeSystem::Current() {
    const auto counter = TimeCounter::Instance();
    return counter ? counter->timeSystem.lock().get() : nullptr;
}

TimeSystem& TimeSystem::Session() {
    if (TimeSystem* system = Current()) return *system;
    throw std::logic_error("There is no time system outside a game session");
}

void TimeSystem::PrimeInitialization() {
    TimeCounter::Instance()->timeSystem = Weak(this);
    timeIsRunning = false;
}

void TimeSystem::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void TimeSystem::DisableMainController() {
    MainController::DisableMainController();
    Drop(updatables);
    if (Current() == this) TimeCounter::Instance()->timeSystem.reset();
}

DateTime TimeSystem::DateTimeNow() const {
    return ServerTimeController::Now();
}

void TimeSystem::IncreaseTime(float realDeltaTime) {
    Tick(realTimeUpdatables, realDeltaTime);
    deltaTime = timeIsRunning ? realDeltaTime : 0;
    Tick(updatables, deltaTime);
    FireDueTimers();
}

void TimeSystem::AddUpdatable(IUpdatable& updatable, bool inRealTime, HeldState waiting) {
    Subscription& registration = inRealTime ? updatable.inRealTime : updatable.inGameTime;
    if (registration.IsActive()) return;
    registration = Subscription::Open();
    const auto update = [&updatable, waiting = std::move(waiting)](float seconds) { updatable.OnUpdate(seconds); };
    (inRealTime ? realTimeUpdatables : updatables)
        .push_back(std::make_shared<Ticker>(Observer<float>{update, {}, registration}));
}

void TimeSystem::RemoveUpdatable(IUpdatable& updatable) {
    updatable.inGameTime.Dispose();
    updatable.inRealTime.Dispose();
}

Stream<float> TimeSystem::Ticks(bool inRealTime) {
    return Stream<float>([weak = Weak(this), inRealTime](Observer<float> observer) {
        const auto system = weak.lock();
        if (!system) return observer.Complete();
        (inRealTime ? system->realTimeUpdatables : system->updatables)
            .push_back(std::make_shared<Ticker>(std::move(observer)));
    });
}

void TimeSystem::Tick(Tickers& tickers, float seconds) {
    // Those that have left are only swept out here, so that leaving during a round moves nobody.
    std::erase_if(tickers, [](const auto& ticker) { return !ticker->observer.subscription.IsActive(); });
    // One that joins during the round, such as the next wait of a sequence whose wait has just ended, is ticked in
    // this round too, so that it lasts no frame longer than it asks.
    for (std::size_t i = 0; i < tickers.size(); ++i) {
        const auto pinned = tickers[i];
        pinned->observer.Next(seconds);
    }
}

void TimeSystem::Drop(Tickers& tickers) {
    for (const auto& ticker : std::exchange(tickers, {})) ticker->observer.subscription.Dispose();
}

TimerPtr TimeSystem::AddTimer(float seconds, TimerCallback callback) {
    return AddTimer({}, seconds, std::move(callback));
}

TimerPtr TimeSystem::AddTimer(std::string name, float seconds, TimerCallback callback) {
    return AddTimer(std::move(name), TimeSpan::FromSeconds(seconds), std::move(callback));
}

TimerPtr TimeSystem::AddTimer(TimeSpan delay, TimerCallback callback) {
    return AddTimer({}, delay, std::move(callback));
}

TimerPtr TimeSystem::AddTimer(std::string name, TimeSpan delay, TimerCallback callback) {
    const DateTime now = DateTimeNow();
    auto timer = std::make_shared<SimpleTimer>(std::move(name), now, now + delay, std::move(callback));
    Enqueue(timer);
    return timer;
}

void TimeSystem::Restart(const TimerPtr& timer) {
    const TimerPtr pinned = timer;
    Dequeue(pinned);
    if (pinned->finishTime > DateTimeNow()) return Enqueue(pinned);
    pinned->Expire(SimpleTimerState::ExpiredOnRestart);
}

void TimeSystem::AdjustFinishTime(const TimerPtr& timer, TimeSpan change) {
    const TimerPtr pinned = timer;
    Dequeue(pinned);
    pinned->finishTime += change;
    Enqueue(pinned);
}

void TimeSystem::FastForward(const TimerPtr& timer) {
    AdjustFinishTime(timer, DateTimeNow() - timer->finishTime);
}

void TimeSystem::Enqueue(const TimerPtr& timer) {
    // Ahead of its equals, so that timers due at one instant fire in the order of their adding.
    timers.insert(std::ranges::lower_bound(timers, timer->finishTime, std::greater(), &SimpleTimer::FinishTime), timer);
}

void TimeSystem::FireDueTimers() {
    // A callback may stop time or close the session.
    while (timeIsRunning && !IsDisabling() && !timers.empty() && timers.back()->finishTime <= DateTimeNow()) {
        const TimerPtr timer = std::move(timers.back());
        timers.pop_back();
        if (timer->IsActive()) timer->Expire(SimpleTimerState::Expired);
    }
}

} // namespace Core
