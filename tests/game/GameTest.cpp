/*
 * Launches, ends and relaunches the whole game for the tests built on it. One data folder and one
 * options object outlive each driver, so saves, analytics files and the clock carry over from
 * launch to launch. The Take methods hand out only what is new since their last call, keeping
 * their counts in the fixture.
 */
#include "game/GameTest.h"

#include <fstream>

#include "app/App.h"
#include "app/Game.h"
#include "app/cycle/GameCycleController.h"
#include "app/input/InputController.h"
#include "app/scenarios/Scenario.h"
#include "app/scenarios/Tutorial.h"
#include "app/session/SessionController.h"
#include "core/blueprints/EntityBuilder.h"
#include "core/entities/Dimension.h"
#include "engine/scene/Frame.h"
#include "engine/services/FileAnalytics.h"
#include "presentation/ui/UiManager.h"

namespace Testing {
namespace {

/// Blueprints can be read only once start-up has made the asset system.
void DropFirstLessons() {
    using namespace Project;
    // Acts once, at the end of the first frame in which the app is ready. It empties the
    // blueprint's own list, so a city built from it afterwards has no scenarios.
    Frame::Every(Phase::EndOfFrame).First([](Unit) { return App::IsInited(); }).Subscribe([] {
        EntityBuilder::Find("Troy")->Get<ScenariosComponent>()->scenarios.clear();
    });
}

} // namespace

GameTest::GameTest() {
    options.launch.dataFolder = folder.Path();
}

void GameTest::Launch(const std::function<void()>& prepare) {
    // Ending the old game first also moves options.now on, and the new driver is built from it.
    // The preparation runs between building and starting, when the settings exist but nothing has
    // been loaded by them.
    Kill();
    game.emplace(options);
    if (!asShipped) DropFirstLessons();
    if (prepare) prepare();
    game->Start(/*withSplash*/ asShipped);
}

void GameTest::LaunchIntoGame(const std::function<void()>& prepare) {
    Launch(prepare);
    SkipIntoGame();
}

void GameTest::SkipIntoGame() {
    using namespace Project;
    // Scenarios are stopped before the screens are hidden, so that none can bring its screen back.
    // Input, saving and the session state are then set by hand, whatever point the opening had
    // reached.
    Game::Tutorial().Reset();
    for (const auto name : {DimensionName::General, DimensionName::Realm1, DimensionName::GameTemp}) {
        for (const auto& scenario : DimensionsUtility::GetDimension(name).MainControllers<Scenario>())
            scenario->Disable();
    }
    UiManager::Instance()->HideUiElements(UiElementType::WelcomeBack | UiElementType::Tutorial);
    App::InputController().SwitchToRegular();
    App::GameCycleController().AllowSave();
    Game::SessionController().SetSessionState(SessionState::InGame);
    game->Wait(0.5);
}

void GameTest::Kill(double secondsOff) {
    // The clock belongs to the game and has to be read before the game is destroyed. With no game
    // running, only the extra time is added, so repeated calls add up.
    if (game) options.now = game->Clock().UtcTicks();
    options.now += static_cast<std::int64_t>(secondsOff * Engine::Clock::TicksPerSecond);
    game.reset();
}

std::vector<nlohmann::json> GameTest::TakeReports(const std::string& service) {
    const auto read = [&](std::string_view name) {
        std::vector<nlohmann::json> reports;
        std::ifstream file(options.launch.dataFolder / name);
        for (std::string line; std::getline(file, line);) {
            if (auto report = nlohmann::json::parse(line); report["service"] == service)
                reports.push_back(std::move(report));
        }
        return reports;
    };
    std::vector<nlohmann::json> reports = read(Engine::FileAnalytics::FileName);
    std::size_t& taken = reportsTaken[service];
    // A full file is put aside and begun afresh.
    if (reports.size() < taken) {
        std::vector<nlohmann::json> old = read(Engine::FileAnalytics::OldFileName);
        old.erase(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(std::min(taken, old.size())));
        taken = reports.size();
        old.insert(old.end(), reports.begin(), reports.end());
        return old;
    }
    reports.erase(reports.begin(), reports.begin() + static_cast<std::ptrdiff_t>(taken));
    taken += reports.size();
    return reports;
}

std::vector<std::string> GameTest::TakeDesignEvents() {
    std::vector<std::string> names;
    // This uses up the whole batch: reports that are not design events are dropped and will not
    // appear in a later TakeReports for the same service.
    for (const auto& report : TakeReports("GameAnalytics")) {
        if (report["call"] == "design") names.push_back(report["name"]);
    }
    return names;
}

std::vector<std::string> GameTest::TakeFaults() {
    std::vector<std::string> faults;
    for (std::string& line : log.Take()) {
        // The count is kept between calls, as a rider may be turned away before one call and leave
        // after it. One refusal excuses one departure; a second departure is reported.
        if (line == "Все стойла заняты, гость пойдет пешком") {
            ++ridersOnFoot;
        } else if (line == "Гость нигде не припарковался, уйдет пешком" && ridersOnFoot > 0) {
            // A rider who leaves without a horse is a fault only if he came on one.
            --ridersOnFoot;
        } else {
            faults.push_back(std::move(line));
        }
    }
    return faults;
}

} // namespace Testing
