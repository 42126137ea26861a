/*
 * A timer holds its own state and callback, while the session's time system holds the queue that
 * fires it. Restart, AdjustFinishTime and FastForward hand the timer to that queue, which answers
 * through Expire. Cancel changes only the timer: its entry stays queued and is dropped without a
 * call when it falls due. Saving leaves the callback out, so a loaded timer needs Restart to get
 * one and to join the queue.
 */
#include "core/time/SimpleTimer.h"

#include "core/serialization/Binary.h"
#include "core/time/ServerTimeController.h"
#include "core/time/TimeSystem.h"
#include "engine/base/Log.h"

namespace Core {

SimpleTimer::SimpleTimer(std::string name, DateTime startTime, DateTime finishTime, TimerCallback callback)
    : name(std::move(name)),
      startTime(startTime),
      finishTime(finishTime),
      state(SimpleTimerState::Active),
      callback(std::move(callback)) {}

bool SimpleTimer::IsExpired() const {
    return state == SimpleTimerState::Expired || state == SimpleTimerState::ExpiredOnRestart;
}

TimeSpan SimpleTimer::TimeLeft() const {
    return IsActive() ? finishTime - ServerTimeController::Now() : TimeSpan();
}

float SimpleTimer::Progress() const {
    // A finish at or before the start counts as done, which also keeps the division below from a
    // zero length.
    if (!IsActive() || finishTime <= startTime) return 1;
    const double passed = (ServerTimeController::Now() - startTime).TotalSeconds();
    return Clamp01(static_cast<float>(passed / (finishTime - startTime).TotalSeconds()));
}

std::string SimpleTimer::ToString() const {
    return fmt::format("[{}, {}, {}]", name, EnumName(state), finishTime.ToString());
}

void SimpleTimer::Restart(TimerCallback value) {
    if (!IsActive()) return Log::Error("Таймер {} не активен, а происходит попытка перезапуска", ToString());
    callback = std::move(value);
    TimeSystem::Session().Restart(shared_from_this());
}

void SimpleTimer::Cancel() {
    // The state changes first, so that the owner's subscription, disposed next, finds the timer
    // inactive and does nothing.
    state = SimpleTimerState::Canceled;
    owned.Dispose();
    // The callback may hold the last pointer to this timer, so it goes last.
    const TimerCallback dropped = std::exchange(callback, {});
}

void SimpleTimer::AdjustFinishTime(TimeSpan change) {
    if (IsActive()) TimeSystem::Session().AdjustFinishTime(shared_from_this(), change);
}

void SimpleTimer::FastForward() {
    if (IsActive()) TimeSystem::Session().FastForward(shared_from_this());
}

Subscription SimpleTimer::AsSubscription() {
    return Subscription::Open([weak = weak_from_this()] {
        if (const auto timer = weak.lock(); timer && timer->IsActive()) timer->Cancel();
    });
}

Subscription SimpleTimer::NewOwnership() {
    // The claim goes up before the old subscription is disposed. If the old owner held claim 1,
    // its closure now sees 2 and returns, so the timer keeps its callback and its place in the
    // queue.
    const int claim = ++ownership;
    owned.Dispose();
    if (!IsActive()) return {};
    return owned = Subscription::Open([weak = weak_from_this(), claim] {
               const auto timer = weak.lock();
               if (!timer || !timer->IsActive() || timer->ownership != claim) return;
               timer->callback = {};
               if (TimeSystem* system = TimeSystem::Current()) system->Dequeue(timer);
           });
}

void SimpleTimer::Expire(SimpleTimerState how) {
    state = how;
    owned.Dispose();
    // The callback is moved out before the call, so it runs at most once and the timer no longer
    // holds it.
    if (const TimerCallback once = std::exchange(callback, {})) once(*this);
}

void SimpleTimer::SaveBinary(BinaryWriter& writer) const {
    writer.Write(name, startTime, finishTime, state);
}

void SimpleTimer::LoadBinary(BinaryReader& reader) {
    reader.Read(name, startTime, finishTime, state);
}

} // namespace Core
