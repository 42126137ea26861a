/*
 * Tries scenario triggers in a launched game, where session state, location levels and other
 * scenarios can set them off. The fixture silences the game's own lessons first, so only scenarios
 * that a test adds can run. Each test then changes the game and reads the scenario's status.
 */
#include "app/App.h"
#include "app/Game.h"
#include "app/cycle/GameCycleController.h"
#include "app/scenarios/Scenario.h"
#include "app/scenarios/Tutorial.h"
#include "app/session/SessionController.h"
#include "core/controllers/ECF.h"
#include "engine/content/Content.h"
#include "game/GameTest.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationInstance.h"

namespace Project {
namespace {

using enum ScenarioStatus;

/// A new game without its own lessons.
class TriggersInGame : public Testing::GameTest {
protected:
    // The order matters: stopping the tutorial keeps another lesson from starting while they are
    // disabled one by one, in both dimensions. Without the Enable at the end, the tests' own
    // scenarios would be triggered but never run.
    TriggersInGame() {
        Launch();
        Game::Tutorial().Stop();
        for (const auto name : {DimensionName::Realm1, DimensionName::GameTemp}) {
            for (const auto& lesson : DimensionsUtility::GetDimension(name).MainControllers<Scenario>())
                lesson->Disable();
        }
        Game::Tutorial().Enable();
    }

    /// One that lasts a second.
    static std::shared_ptr<Scenario> Add(const std::string& id, std::string_view trigger) {
        // The blueprint has to be in Content before a scenario can be created from its id. Doubled
        // braces are how fmt writes a single one.
        Use<Content>().AddText(id + ".json", fmt::format(R"({{ "type": "Blueprint", "TypeComponent": "Scenario",
            "ScenarioStepsComponent": {{ "triggers": [{}],
                                        "steps": [{{ "type": "WaitInRealTimeScenarioStep", "realSeconds": 1 }}] }} }})",
                                                         trigger));
        auto scenario =
            ECF::CreateWithEntityBuilder<Scenario>(id, DimensionsUtility::GetDimension(DimensionName::GameTemp));
        scenario->Initialize();
        return scenario;
    }
};

TEST_F(TriggersInGame, FollowTheSessionTheLevelsAndEachOther) {
    // Leaves the InGame state before adding A, whose trigger would otherwise be met already.
    Game::SessionController().SetSessionState(SessionState::WelcomeBack);
    const auto inGame = Add("A", R"({ "type": "InGameTrigger" })");
    const auto onView = Add("B", R"({ "type": "OnGameViewScreenTrigger" })");
    const auto level =
        Add("C", R"({ "type": "LocationLevelTrigger", "locationType": "_01_Running", "requiredLevel": 2 })");
    game->Wait(0.5);
    EXPECT_EQ(inGame->Status(), WaitForTrigger);

    Game::SessionController().SetSessionState(SessionState::InGame);
    game->Wait(0.5);
    EXPECT_EQ(inGame->Status(), InProgress);
    EXPECT_EQ(onView->Status(), WaitForTrigger);
    // A and B last a second each, so 2.5 seconds in all are enough for A to end and for B, which
    // held back while A ran, to start and finish.
    game->Wait(2);
    EXPECT_EQ(onView->Status(), Finished);

    EXPECT_EQ(level->Status(), WaitForTrigger);
    // No time passes before the next check: the level change itself has to start the scenario.
    Game::City().LocationsController()->GetLocationInstance(LocationType::_01_Running)->Level.Set(2);
    EXPECT_EQ(level->Status(), InProgress);
}

TEST_F(TriggersInGame, NoScenarioStartsWhileTheGameCloses) {
    const auto waiting = Add("A", R"({ "type": "WaitTrigger", "time": 0 })");
    // Watches every change of status, since a short spell of InProgress during closing would not
    // show in the final Canceled.
    waiting->GetEntity().OnChanged<ScenarioStatusComponent>().Subscribe(
        [](const auto& change) { EXPECT_NE(change.component->status, InProgress); });
    App::GameCycleController().NewGame();
    game->WaitUntilLoaded();
    EXPECT_EQ(waiting->Status(), Canceled);
}

} // namespace
} // namespace Project
