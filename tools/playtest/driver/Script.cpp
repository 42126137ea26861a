/*
 * Turns script text into calls on a Driver. RunScript splits each line into words and wraps them
 * in a Call with the driver and the result stream. Run looks the first word up in Commands, checks
 * the number of arguments against the entry's usage text and calls its handler. Handlers convert
 * their arguments through the Call, which throws a Failure for a word that doesn't fit, and
 * RunScript puts the line number in front of the message.
 */
#include "playtest/driver/Script.h"

#include <charconv>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Game.h"
#include "engine/platform/Screen.h"
#include "playtest/driver/Bench.h"
#include "playtest/driver/Snapshot.h"
#include "playtest/player/Monkey.h"
#include "playtest/player/Player.h"
#include "world/locations/LocationArchetype.h"
#include "world/money/GemsController.h"
#include "world/realm/Realm.h"

namespace Playtest {

namespace {

// The whole word must be the number, so "12x" gives nothing. For floating types from_chars also
// accepts "inf" and "nan", which is why the value must be finite as well.
template <class Number>
std::optional<Number> Parse(std::string_view word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    return error == std::errc() && end == word.end() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

/// Scripts count pixels from the top left.
std::optional<Vec2> ParsePoint(std::string_view word) {
    // The engine's y runs up from the bottom: on a screen 960 high, "100,200" becomes (100, 760).
    // A word that isn't a point gives nothing instead of throwing, since Target then tries it as a
    // name.
    const std::size_t comma = word.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = Parse<float>(word.substr(0, comma));
    const auto y = Parse<float>(word.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, Use<Screen>().Height() - *y)) : std::nullopt;
}

/// One line of a script as its command sees it. Arguments count from 1.
struct Call {
    Driver& driver;
    std::ostream& results;
    std::vector<std::string> words;

    bool Has(std::size_t argument) const { return argument < words.size(); }

    // These readers index `words` unchecked. Run has already made sure of the required arguments;
    // an optional one needs `Has` first.
    int Integer(int argument) const { return Expect(Parse<int>(words[argument]), argument, "a whole number"); }
    Vec2 Point(int argument) const { return Expect(ParsePoint(words[argument]), argument, "a point X,Y"); }
    double Seconds(int argument) const {
        const auto seconds = Parse<double>(words[argument]);
        // An empty optional compares less than any number, so a word that didn't parse fails the
        // first test and is refused as a negative one is.
        return Expect(seconds >= 0 && seconds <= 1e10 ? seconds : std::nullopt, argument, "a number of seconds");
    }
    Vec2 Target(int argument) const {
        const auto point = ParsePoint(words[argument]);
        return point ? *point : driver.Reach(words[argument]);
    }

    void Print(const Json& result) const {
        // By default dump throws on invalid UTF-8; here the bad bytes are replaced. std::endl
        // flushes, so a program reading a pipe gets each result at once.
        results << result.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }

    template <class T>
    T Expect(std::optional<T> value, int argument, std::string_view what) const {
        if (!value) throw Failure(fmt::format("{} is not {}", words[argument], what));
        return *value;
    }
};

// The usage text is also the rule: Run counts its words and brackets to decide how many arguments
// to accept.
struct Command {
    /// One word for each argument; those in brackets may be left out.
    std::string arguments;
    void (*run)(const Call& call);
};

void PlayUntil(const Call& call) {
    Player(call.driver).PlayUntil(call.Integer(1), [&](const Arrival& arrival) {
        const Stay& left = arrival.left;
        std::vector<std::string> bottlenecks;
        for (const Bottleneck each : left.bottlenecks) bottlenecks.push_back(EnumName(each));
        nlohmann::json forGems = nlohmann::json::object();
        for (const auto& [goods, times] : left.forGems) forGems[std::string(EnumName(goods))] = times;
        nlohmann::json stay{{"activeMinutes", std::lround(left.activeSeconds / 60)},
                            {"longestWait", std::lround(left.longestWait)},
                            {"bottlenecks", bottlenecks},
                            {"gemsSpent", left.gemsSpent},
                            {"forGems", forGems},
                            {"quests", fmt::format("{} of {}", left.questsClaimed, left.quests)}};
        if (!left.unclaimed.empty()) stay["unclaimed"] = left.unclaimed;
        if (left.firstPurchase) stay["firstPurchase"] = std::lround(*left.firstPurchase);

        int coaches = 0, researchTiers = 0;
        for (const auto& archetype : Game::Realm().LocationArchetypes()) {
            coaches += archetype->HasCoach();
            researchTiers += archetype->ResearchGrade.Value().tierIndex;
        }
        call.Print({{"city", arrival.city},
                    {"day", arrival.day},
                    {"activeMinutes", std::lround(arrival.activeSeconds / 60)},
                    {"gems", Game::GemsController().GemsLeft()},
                    {"coaches", coaches},
                    {"researchTiers", researchTiers},
                    {"left", stay}});
    });
}

void Run(const Call& call);

double Rounded(double milliseconds) {
    return std::round(milliseconds * 1000) / 1000;
}

Json TimesOf(const FrameTimes& times) {
    Json each = Json::array();
    for (const double ms : times.eachMs) each.push_back(Rounded(ms));
    return {{"frames", times.frames},
            {"longestFrameMs", Rounded(times.longestMs)},
            {"longestUpdateMs", Rounded(times.longestUpdateMs)},
            {"pacedMs", Rounded(times.pacedMs)},
            {"frameMs", each}};
}

// Runs the rest of the line as a command of its own: "timed wait 2" becomes "wait 2", whose
// argument 1 is "2". If that command prints a result, it comes first and the times follow as a
// separate object.
void Timed(const Call& call) {
    const Call inner{call.driver, call.results, {call.words.begin() + 1, call.words.end()}};
    call.driver.StartTiming();
    try {
        Run(inner);
    } catch (...) {
        // Without this the driver would go on drawing and timing every frame after the failure.
        call.driver.StopTiming();
        throw;
    }
    call.Print(TimesOf(call.driver.StopTiming()));
}

void PrintLaunch(const Call& call) {
    const Driver::Launch& launch = call.driver.LaunchTimes();
    Json times = TimesOf(launch.loading);
    times["preparingMs"] = Rounded(launch.preparingMs);
    times["launchMs"] = Rounded(launch.preparingMs + launch.loading.pacedMs);
    call.Print(times);
}

// Handlers are plain function pointers, so the lambdas can't capture and take what they need from
// the Call. "kill" isn't here because RunScript handles it before Run; "timed kill" therefore
// fails as an unknown command.
const std::map<std::string, Command> Commands{
    {"wait", {"S", [](const Call& call) { call.driver.Wait(call.Seconds(1)); }}},
    {"tap", {"TARGET", [](const Call& call) { call.driver.Tap(call.Target(1)); }}},
    {"hold", {"TARGET S", [](const Call& call) { call.driver.Hold(call.Target(1), call.Seconds(2)); }}},
    {"drag", {"X,Y X,Y", [](const Call& call) { call.driver.Drag(call.Point(1), call.Point(2)); }}},
    {"zoom", {"STEPS", [](const Call& call) { call.driver.Zoom(call.Integer(1)); }}},
    {"back", {"", [](const Call& call) { call.driver.Back(); }}},
    {"away", {"S", [](const Call& call) { call.driver.Away(call.Seconds(1)); }}},
    {"shot", {"FILE", [](const Call& call) { call.driver.Shot(call.words[1]); }}},
    {"play",
     {"S",
      [](const Call& call) {
          Player(call.driver).Play(call.Seconds(1));
          call.Print({{"bottleneck", EnumName(CurrentBottleneck())}});
      }}},
    {"play-until", {"CITY", PlayUntil}},
    {"monkey",
     {"N",
      [](const Call& call) {
          const int made = Monkey(call.driver, call.Integer(1));
          call.Print({{"inputs", made},
                      {"errors", call.driver.Errors()},
                      {"exceptions", call.driver.Exceptions()},
                      {"quit", call.driver.HasQuit()}});
      }}},
    {"bench",
     {"S [GUESTS]",
      [](const Call& call) { call.Print(Bench(call.driver, call.Seconds(1), call.Has(2) ? call.Integer(2) : 0)); }}},
    {"state", {"", [](const Call& call) { call.Print(Snapshot(call.driver)); }}},
    {"timed", {"COMMAND [ARGUMENTS...]", Timed}},
    {"launch", {"", PrintLaunch}},
    {"memory",
     {"",
      [](const Call& call) {
          call.Print({{"rssMb", ResidentMegabytes()}});
      }}},
};

/// A "#" inside a word is part of a target's name.
std::vector<std::string> WordsOf(const std::string& line) {
    // "tap Close#2 # again" gives "tap" and "Close#2". A blank line, or one that starts with "#",
    // gives no words.
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

void Run(const Call& call) {
    const auto found = Commands.find(call.words[0]);
    if (found == Commands.end()) throw Failure(fmt::format("there is no command {}", call.words[0]));
    const auto& [name, command] = *found;

    // For "S [GUESTS]" the most is 2 and the least is 2 - 1 = 1, as each bracket marks one
    // optional word. A usage text ending in "...]" takes the line's own word count as its limit,
    // which the line can't exceed.
    const std::size_t most =
        command.arguments.ends_with("...]") ? call.words.size() : WordsOf(command.arguments).size();
    const std::size_t least = WordsOf(command.arguments).size() - std::ranges::count(command.arguments, '[');
    if (!call.Has(least) || call.Has(most + 1)) throw Failure(fmt::format("expected: {} {}", name, command.arguments));
    command.run(call);
}

} // namespace

ScriptEnd RunScript(Driver& driver, std::istream& commands, std::ostream& results) {
    std::string line;
    // Blank and comment lines are counted too, so the number in a failure matches the script. Once
    // a command has ended the game, the remaining lines stay unread.
    for (int number = 1; !driver.HasQuit() && std::getline(commands, line); ++number) {
        const Call call{driver, results, WordsOf(line)};
        if (call.words.empty()) continue;
        // Only the bare word counts; "kill now" goes on to Run and fails. The driver is left as it
        // is, so the caller decides whether `Quit` is called.
        if (call.words == std::vector<std::string>{"kill"}) return ScriptEnd::Killed;
        try {
            Run(call);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("line {}: {}", number, error.what()));
        }
    }
    return ScriptEnd::Finished;
}

} // namespace Playtest
