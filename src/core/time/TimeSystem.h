#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/controllers/MainController.h"
#include "core/states/StackState.h"
#include "core/time/CityUnload.h"
#include "core/time/SimpleTimer.h"

namespace Core {

/// A session's clock: each frame it ticks what moves with time, and fires the timers that are due.
/// While game time is stopped, game-time ticks bring 0 and no timer fires.
class TimeSystem final : public MainController, public IPrepareToCityUnload {
public:
    ~TimeSystem() override;

    /// Null between sessions.
    static TimeSystem* Current();
    /// Throws between sessions.
    static TimeSystem& Session();

    void Initialize() override;
    /// Drops the game-time updatables.
    void OnPreCityUnload() override { Drop(updatables); }

    void IncreaseTime(float realDeltaTime);
    void PauseTime() { timeIsRunning = false; }
    void RunTime() { timeIsRunning = true; }
    bool TimeIsRunning() const { return timeIsRunning; }
    /// This frame's game time, in seconds.
    float DeltaTime() const { return deltaTime; }
    DateTime DateTimeNow() const;

    /// One added during the frame's ticks is ticked in that frame. A state passes `machine.Hold()`.
    void AddUpdatable(IUpdatable& updatable, bool inRealTime = false, HeldState waiting = {});
    void RemoveUpdatable(IUpdatable& updatable);
    /// The ticks that an updatable gets; one subscribing during the frame's ticks is ticked in that frame.
    Stream<float> Ticks(bool inRealTime = false);

    // Even with no delay, a timer fires in a frame and not inside these.
    TimerPtr AddTimer(float seconds, TimerCallback callback);
    TimerPtr AddTimer(std::string name, float seconds, TimerCallback callback);
    TimerPtr AddTimer(TimeSpan delay, TimerCallback callback);
    TimerPtr AddTimer(std::string name, TimeSpan delay, TimerCallback callback);
    void Restart(const TimerPtr& timer);
    void AdjustFinishTime(const TimerPtr& timer, TimeSpan change);
    void FastForward(const TimerPtr& timer);
    /// The latest first.
    const std::vector<TimerPtr>& GetTimers() const { return timers; }

private:
    friend class SimpleTimer;

    struct Ticker;
    using Tickers = std::vector<std::shared_ptr<Ticker>>;

    void PrimeInitialization() override;
    void DisableMainController() override;

    static void Tick(Tickers& tickers, float seconds);
    static void Drop(Tickers& tickers);
    void FireDueTimers();
    void Enqueue(const TimerPtr& timer);
    void Dequeue(const TimerPtr& timer) { std::erase(timers, timer); }

    std::vector<TimerPtr> timers;
    Tickers updatables;
    Tickers realTimeUpdatables;
    float deltaTime = 0;
    bool timeIsRunning = false;
};

} // namespace Core
