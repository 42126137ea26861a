#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "core/serialization/IBinarySerializable.h"
#include "core/time/DateTime.h"
#include "core/time/Updatable.h"
#include "engine/base/Enum.h"

namespace Core {

class SimpleTimer;
class TimeSystem;

using TimerPtr = std::shared_ptr<SimpleTimer>;

/// `ExpiredOnRestart` tells a timer that ran out while the game was closed.
NAMED_ENUM(SimpleTimerState, std::uint8_t, None = 0, Active, Canceled, Expired, ExpiredOnRestart);

/// What a timer calls: a function that takes the `SimpleTimer&`, or nothing.
class TimerCallback : public std::function<void(SimpleTimer&)> {
public:
    TimerCallback() = default;
    TimerCallback(std::nullptr_t) {}
    template <class Callback>
    requires std::invocable<Callback&, SimpleTimer&> TimerCallback(Callback callback) : function(std::move(callback)) {}
    template <class Callback>
    requires(std::invocable<Callback&> && !std::invocable<Callback&, SimpleTimer&>) TimerCallback(Callback callback)
        : function([callback = std::move(callback)](SimpleTimer&) mutable { callback(); }) {}
};

/// A stretch of server time, which runs on while the game is closed. Its owner saves it and, after a load, restarts it.
///     status->timer = TimeSystem::Session().AddTimer(duration, [this] { End(); })->AddTo(*this);
///     if (status->timer) status->timer->AddTo(*this)->Restart([this] { End(); });
class SimpleTimer final : public IBinarySerializable,
                          public IProgress,
                          public std::enable_shared_from_this<SimpleTimer> {
public:
    SimpleTimer() = default;
    SimpleTimer(std::string name, DateTime startTime, DateTime finishTime, TimerCallback callback = {});

    const std::string& Name() const { return name; }
    DateTime StartTime() const { return startTime; }
    DateTime FinishTime() const { return finishTime; }
    SimpleTimerState GetState() const { return state; }
    bool IsActive() const { return state == SimpleTimerState::Active; }
    bool IsExpired() const;
    /// Negative between falling due and firing; zero when not active.
    TimeSpan TimeLeft() const;
    /// The share that has passed; 1 when not active.
    float Progress() const override;
    std::string ToString() const;

    /// Hands an active timer back to the time system. If it is overdue, the callback runs before this returns.
    void Restart(TimerCallback value);
    void Cancel();
    void AdjustFinishTime(TimeSpan change);
    /// It fires on the next frame in which time runs.
    void FastForward();

    /// When the owner ends, the timer leaves the time system without calling back. It stays active, so that it can be
    /// saved and restarted.
    template <class Owner>
    TimerPtr AddTo(Owner& owner) {
        NewOwnership().AddTo(owner);
        return shared_from_this();
    }
    /// Disposing it cancels the timer, if that is still active.
    Subscription AsSubscription();

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

private:
    friend class TimeSystem;

    Subscription NewOwnership();
    void Expire(SimpleTimerState how);

    std::string name;
    DateTime startTime;
    DateTime finishTime;
    SimpleTimerState state = SimpleTimerState::None;
    TimerCallback callback;
    /// The latest owner's claim; the end of an earlier owner means nothing any more.
    int ownership = 0;
    Subscription owned;
};

} // namespace Core
