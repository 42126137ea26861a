/*
 * Feeds scripts to RunScript through string streams and checks the output, the way the run ended
 * and the message of a failure.
 */
#include "playtest/driver/Script.h"

#include <sstream>

#include "game/GameTest.h"

namespace {

using namespace Playtest;
using namespace testing;

class Script : public Testing::GameTest {
protected:
    std::string Run(const std::string& script) {
        std::istringstream commands(script);
        std::ostringstream results;
        end = RunScript(*game, commands, results);
        return results.str();
    }

    ScriptEnd end = ScriptEnd::Finished;
};

TEST_F(Script, TheSameScriptGivesTheSameGame) {
    const auto play = [this] {
        // Each run needs the same fresh start, or the second would go on from what the first left
        // behind.
        Kill();
        options = {};
        Launch();
        return Run(
            "wait 20 # for guests\n\ndrag 200,500 300,400\nzoom -2\ntap 270,480\nback\naway 5\nwait "
            "20\nstate\nkill\nstate");
    };
    const std::string first = play();
    EXPECT_EQ(end, ScriptEnd::Killed);
    // The whole output parses as one JSON document, so the state command that follows kill has
    // printed nothing.
    EXPECT_EQ(nlohmann::json::parse(first)["city"], 1);
    EXPECT_EQ(play(), first);
}

TEST_F(Script, ACommandThatDoesNotWorkNamesItsLine) {
    Launch();
    for (const std::string line : {"jump", "wait", "wait -1", "wait nan", "wait 1 2", "drag 1,2 3", "tap Nowhere#2"}) {
        EXPECT_THAT([&] { Run("wait 0\n" + line); }, ThrowsMessage<Failure>(StartsWith("line 2: "))) << line;
    }
}

} // namespace
