/*
 * Keeps server time as a fetched timestamp plus the real seconds counted since it was stored, so
 * the two must be set together, as Enter does.
 */
#include "core/time/ServerTimeController.h"

#include "engine/base/Log.h"

namespace Core {

void ServerTimeController::UpdateServerTimestamp::Enter(IStackStateMachine& machine) {
    ServerTimeController& controller = *Instance();
    controller.SetLoginTimestamp(fetchedTime());
    controller.SetLoginTimestampUpdateTime(RealClock().RealSeconds());
    machine.StateCompleted(*this);
}

TimeSpan ServerTimeController::TimeSinceLoginTimestamp() const {
    const double now = RealClock().RealSeconds();
    if (now >= loginTimestampUpdateTime) return TimeSpan::FromSeconds(now - loginTimestampUpdateTime);
    Log::Error("Time: unscaled: {}, LoginUpdate: {}", now, loginTimestampUpdateTime);
    // A clock reading below the stored one counts as no time passed, which leaves the server time
    // at the login timestamp.
    return {};
}

TimeSpan ServerTimeController::TimeTillMidnight() const {
    const DateTime now = ApproximateServerTime();
    // At 22:30 this gives an hour and a half; at midnight exactly, a full day and not zero.
    return now.Date().AddDays(1) - now;
}

} // namespace Core
