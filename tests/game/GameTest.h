#pragma once

#include <nlohmann/json.hpp>

#include "playtest/driver/Driver.h"
#include "support/EngineTest.h"
#include "support/Folders.h"

namespace Testing {

/// The whole game in a data folder of its own, which lasts from one launch to the next.
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Starts the game and waits until it has loaded. A game that is still running ends first as a crash would;
    /// `game->Quit()` beforehand lets it save. `prepare` may change the settings or replace a service.
    void Launch(const std::function<void()>& prepare = {});
    /// The same, but skipping to where the player is free: no welcome back, and no scenario for the rest of the
    /// session.
    void LaunchIntoGame(const std::function<void()>& prepare = {});
    /// That skip alone, for the lessons that later cities bring.
    void SkipIntoGame();
    /// Ends the running game, if any, without a save, and lets time pass before the next launch.
    void Kill(double secondsOff = 0);

    /// What has gone to an analytics service since this was last asked for that service.
    std::vector<nlohmann::json> TakeReports(const std::string& service);
    /// The names of the design events among the reports to GameAnalytics.
    std::vector<std::string> TakeDesignEvents();
    /// The error lines since they were last taken, less those that ordinary play logs: a rider who finds every
    /// stall taken walks in, and so walks out, and says so each time.
    std::vector<std::string> TakeFaults();

    /// Whether a launch has the splash, and a new game the first city's lessons.
    bool asShipped = false;
    LogCapture log;
    TemporaryFolder folder;
    Playtest::Options options;
    std::optional<Playtest::Driver> game;

private:
    std::map<std::string, std::size_t> reportsTaken;
    int ridersOnFoot = 0;
};

} // namespace Testing
