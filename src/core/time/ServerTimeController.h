#pragma once

#include <functional>

#include "core/states/StackState.h"
#include "core/time/DateTime.h"
#include "core/utilities/SingletonBehaviour.h"

namespace Core {

/// The game's only wall clock: the server's time at the start of the session, plus the real time since.
/// The device's date is never read, since the player can set it.
class ServerTimeController final : public SingletonBehaviour<ServerTimeController> {
public:
    /// Sets the clock to a server time that an earlier state has fetched.
    class UpdateServerTimestamp final : public InstantState {
    public:
        explicit UpdateServerTimestamp(std::function<DateTime()> fetchedTime) : fetchedTime(std::move(fetchedTime)) {}
        void Enter(IStackStateMachine& machine) override;

    private:
        std::function<DateTime()> fetchedTime;
    };

    static DateTime Now() { return Instance()->ApproximateServerTime(); }

    DateTime ApproximateServerTime() const { return loginTimestamp + TimeSinceLoginTimestamp(); }
    TimeSpan TimeSinceLoginTimestamp() const;
    TimeSpan TimeTillMidnight() const;

    DateTime LoginTimestamp() const { return loginTimestamp; }
    void SetLoginTimestamp(DateTime value) { loginTimestamp = value; }
    /// The real seconds since the program started at which the timestamp was taken.
    double LoginTimestampUpdateTime() const { return loginTimestampUpdateTime; }
    void SetLoginTimestampUpdateTime(double value) { loginTimestampUpdateTime = value; }

private:
    DateTime loginTimestamp;
    double loginTimestampUpdateTime = 0;
};

} // namespace Core
