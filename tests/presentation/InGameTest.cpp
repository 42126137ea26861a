/*
 * Tries out single pieces of the presentation inside a running game: a countdown text, a settings
 * panel, an effect tied to a guest, a counter of guests and a scenario step. Pieces are described
 * by JSON written in the tests, which is registered as content and then loaded by name. The tests
 * move timers, guests or buttons and read back the piece's text, position or state.
 */
#include "app/App.h"
#include "app/Game.h"
#include "app/scenarios/ScenarioStep.h"
#include "core/assets/AssetSystem.h"
#include "core/states/SequenceSSM.h"
#include "core/time/TimeSystem.h"
#include "engine/content/Cloning.h"
#include "engine/content/Content.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "presentation/camera/CameraController.h"
#include "presentation/effects/MovingEffects.h"
#include "presentation/ui/TechUi.h"
#include "presentation/widgets/TimerText.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/GuestGenerator.h"
#include "visitors/riders/Stable.h"

namespace Project {
namespace {

/// Pieces of the presentation that need a running game.
class InGameTest : public Testing::GameTest {
protected:
    static Handle<SceneObject> Build(std::string_view json) {
        // The text has to be registered before it is asked for; the template's name is the file's
        // name without its ending.
        Use<Content>().AddText("TestPiece.json", std::string(json));
        return Instantiate(TemplateRef{"TestPiece"});
    }

    void LaunchWithoutArrivals() {
        LaunchIntoGame();
        // Keeps further guests from arriving while the test follows its own.
        Game::GuestGenerator().StopGenerator();
    }
};

TEST_F(InGameTest, ATimerTextCountsDownAndOutlivesItsTimer) {
    LaunchIntoGame();
    const auto clock = Build(R"({ "Text": {}, "TimerText": {} })")->Get<TimerText>();
    // Sets a time and reads back its text, so the expected strings come from the clock itself and
    // do not depend on its format.
    const auto textOf = [&](double seconds) {
        clock->SetTime(TimeSpan::FromSeconds(seconds));
        return clock->GetText().Value();
    };
    const std::string later = textOf(60), over = textOf(0);
    // After 2 of the 62.5 seconds, 60.5 are left and are shown like 60. After 65 more the timer
    // has long ended, and the text stays at that of zero.
    clock->SetTimer(Game::TimeSystem().AddTimer(62.5f, nullptr));
    // A null timer leaves the running one in place, as the countdown goes on below. RemoveTimer is
    // what ends it and empties the text.
    clock->SetTimer(nullptr);
    game->Wait(2);
    EXPECT_EQ(clock->GetText().Value(), later);
    game->Wait(65);
    EXPECT_EQ(clock->GetText().Value(), over);
    clock->RemoveTimer();
    game->Step();
    EXPECT_EQ(clock->GetText().Value(), "");
}

TEST_F(InGameTest, TheTechPanelStoresTheChosenLanguage) {
    LaunchIntoGame();
    const auto panel = Build(R"({ "use": "TechPanel" })");
    panel->Get<TechUi>()->SetVisibility(true);
    game->Step();
    Dropdown& languages = *panel->GetInChildren<Dropdown>();
    const std::string current = languages.SelectedText();
    // Switches between the indices 0 and 1, as 1 - 0 = 1 and 1 - 1 = 0, and so relies on a list of
    // two languages.
    languages.Select(1 - languages.Selected());
    panel->Find("Apply")->Get<Button>()->Clicked.Emit();
    EXPECT_EQ(Use<Preferences>().GetString("Language"), languages.SelectedText());
    EXPECT_NE(languages.SelectedText(), current);
}

TEST_F(InGameTest, AStickyEffectFollowsItsGuestAndGoesWithIt) {
    LaunchWithoutArrivals();
    const auto guest = Game::GuestGenerator().SpawnWalkIn();
    game->Step(3);
    Use<Content>().AddText("TestSticker.json", R"({ "StickyEffect": {} })");
    const auto sticker = AssetSystem::GetAsset<StickyEffect>("TestSticker");
    sticker->SetOffset({0, 5, 0}).Play(guest);
    game->Wait(1);
    // An exact comparison: for a guest on the move, a sticker placed from an earlier frame's
    // position would already be off.
    EXPECT_EQ(sticker->Object().Position(), guest->Position() + Vec3(0, 5, 0));
    guest->Disable();
    game->Step();
    EXPECT_FALSE(sticker->Object().IsActiveInHierarchy());
}

TEST_F(InGameTest, TheGuestsCounterFollowsArrivalsAndDepartures) {
    Handle<Text> counter;
    Launch([&] { counter = Build(R"({ "Text": {}, "DraftGuestsCounter": {} })")->Get<Text>(); });
    // Skips the Russian label before the number. Both strlen and substr count bytes, so the two
    // agree although a Cyrillic letter takes two in UTF-8: 11 letters, a colon and a space make
    // 24.
    const auto count = [&] { return std::stoi(counter->Value().substr(std::strlen("Посетителей: "))); };
    const auto guest = Game::GuestGenerator().SpawnWalkIn();
    // Other guests may be present, so the test checks the drop by one and no fixed number.
    const int withGuest = count();
    guest->Disable();
    EXPECT_EQ(count(), withGuest - 1);
}

TEST_F(InGameTest, AScenarioStepFindsAnEntityByItsBlueprint) {
    LaunchIntoGame();
    const auto focusOn = [](const std::string& blueprint) {
        // fmt turns the doubled braces into single ones and puts the blueprint in place of the
        // single pair.
        Use<Content>().AddText(
            blueprint + "Focus.json",
            fmt::format(R"({{ "type": "FocusCamera", "config": "{}", "instantFocus": true }})", blueprint));
        return SequenceSSM::CreateAndRun({Load<ScenarioStep>(blueprint + "Focus")->FreshCopy()});
    };
    // No frame is stepped between the start and this check, so the instant focus has to finish
    // within the call.
    EXPECT_TRUE(focusOn("Stable")->IsCompleted());
    EXPECT_LT(glm::distance(App::CameraController().PointInPlane(), Game::Stable().Position()), 0.01f);
    EXPECT_TRUE(focusOn("Nobody")->IsFailed());
    // The failure has to leave exactly one log entry, which begins with the name that was not
    // found.
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::StartsWith("Nobody, ")));
}

} // namespace
} // namespace Project
