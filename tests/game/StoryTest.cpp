/*
 * Plays the dialogues of the game from the opening to the last city, tapping what is pointed at
 * and turning the page otherwise. TakeStep makes one step and checks the texts on show, and Follow
 * repeats it until nothing holds the player. The tests bring the game to the moments at which
 * lessons start, or cut lessons off by quits, kills and reloads. The distinct words gathered along
 * the way measure how much was told.
 */
#include "app/App.h"
#include "app/input/InputController.h"
#include "app/scenarios/Scenario.h"
#include "app/scenarios/Tutorial.h"
#include "app/session/GameState.h"
#include "core/controllers/ECF.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "playtest/driver/Snapshot.h"
#include "playtest/driver/Targets.h"
#include "presentation/ui/UiManager.h"
#include "screens/tutorial/TutorialScreen.h"
#include "world/WorldTest.h"
#include "world/marketing/Marketing.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

using namespace testing;

/// The game as a new player gets it. A lesson that fails logs a warning, which fails the test. With
/// LAURELS_SHOTS=FOLDER it also draws every step of every dialogue there, to be looked at.
class StoryTest : public WorldTest, public WithParamInterface<const char*> {
protected:
    // The base set-up is not called, so each test has to launch the game itself.
    void SetUp() override { asShipped = true; }
    void TearDown() override {
        EXPECT_THAT(log.Take(Log::Level::Warning), IsEmpty());
        WorldTest::TearDown();
    }

    void LaunchIn(const char* language) {
        Launch([&] { Use<Settings>().language = language; });
    }

    static bool IsHeld() { return App::InputController().IsRestricted() || Game::Tutorial().IsAnyScenarioActive(); }

    /// Taps what the hand points at, or else turns the page.
    void TakeStep() {
        // A tap that comes too soon after the words appear is ignored, as
        // AnEarlyTapDoesNotTurnThePage checks.
        game->Wait(0.7);
        // The lesson may have ended during the wait, and a tap would then land on the game itself.
        if (!IsHeld()) return;
        if (const char* folder = std::getenv("LAURELS_SHOTS")) {
            game->Shot(std::filesystem::path(folder) / fmt::format("story-{}-{:03}.png", GetParam(), shots++));
        }
        for (const ShownText& shown : ShownTexts(true)) {
            EXPECT_FALSE(shown.clipped) << shown.text;
            // The pattern matches either opening bracket, so a placeholder such as {0} that is
            // shown unfilled fails here.
            EXPECT_THAT(shown.text, Not(ContainsRegex("[[{]")));
            // A set counts a page once, however often it is shown, so its growth means words that
            // are new.
            if (shown.object->Name() == "Words") heard.insert(shown.text);
        }
        const auto targets = Playtest::Targets();
        // While a lesson holds the player, one target at most may be open to taps. None at all
        // means that a tap anywhere turns the page.
        ASSERT_LE(targets.size(), 1u);
        if (targets.empty()) return game->Tap(Vec2(5, 5));
        ASSERT_TRUE(targets[0].point) << targets[0].name << " is out of view";
        game->Tap(*targets[0].point);
    }

    /// Returns the number of steps that it took.
    int Follow() {
        int steps = 0;
        // A fatal failure inside TakeStep leaves only that step, not this loop, so the limit of
        // 100 is what ends a lesson that is stuck.
        for (game->Wait(0.5); IsHeld() && steps < 100; ++steps) TakeStep();
        EXPECT_FALSE(IsHeld()) << Playtest::Snapshot(*game).dump();
        return steps;
    }

    void CloseScreens() {
        UiManager::Instance()->HideUiElements(UiElementType::SoloOpenScreen);
        game->Wait(0.3);
    }

    std::set<std::string> heard;
    int shots = 0;
};

TEST_P(StoryTest, ItCanBeFollowedFromTroyToIthaca) {
    LaunchIn(GetParam());
    Follow();
    EXPECT_EQ(Running().Level.Value(), 2);
    EXPECT_EQ(Location(LocationType::_02_Weightlifting).Status(), LocationAvailabilityStatus::AlreadyOpened);
    EXPECT_TRUE(Game::Marketing().IsAnyCampaignActive());
    EXPECT_THAT(TakeDesignEvents(), Contains("Tutorial:Completed"));

    using enum LocationType;
    OpenUpTo(_04_Archery);
    // Reaching each of these levels has to start a lesson of at least one step. The levels of a
    // location stand in rising order because RaiseTo builds on the level before.
    for (const auto& [type, level] : {std::pair{_01_Running, 10},
                                      {_01_Running, 20},
                                      {_02_Weightlifting, 15},
                                      {_02_Weightlifting, 50},
                                      {_03_Galley, 10},
                                      {_04_Archery, 5}}) {
        RaiseTo(Location(type), level);
        EXPECT_GT(Follow(), 0) << EnumName(type) << " " << level;
        CloseScreens();
    }

    // No pet is bought in this test, so the scenario is started by its name.
    ECF::CreateWithEntityBuilder<Scenario>("BothPetsThanks", Game::GameState().Temp())->Initialize();
    EXPECT_GE(Follow(), 2);

    // If a move fails, too few new words are heard, and HasFailure then ends a loop that would
    // otherwise go on forever.
    while (Game::Realm().NextCityExists() && !HasFailure()) {
        const std::size_t before = heard.size();
        // The player gets exactly the price of the city, with nothing to spare.
        SetCoins(Game::Realm().NextCity()->Settings().purchaseCost);
        Game::Realm().PurchaseAndRelocate();
        Follow();
        EXPECT_GE(heard.size(), before + 3) << "on the way to city " << Game::Realm().CurrentCityIndex() + 1;
    }
    EXPECT_THAT(heard, Contains(HasSubstr("x10000")));

    Reload(60);
    CloseScreens();
    EXPECT_EQ(Follow(), 0) << "the ending is told once";
}

INSTANTIATE_TEST_SUITE_P(Languages, StoryTest, Values("en", "ru"));

TEST_F(StoryTest, TheOpeningSurvivesAQuitOrAKillAtAnyStep) {
    Launch();
    // Each round takes one step more than the last, so the cuts fall at different places, and the
    // opening can reach its end even where a launch sends it back. With cutAfter at 3 the game is
    // killed after three steps; with 4 it quits properly after four.
    for (int cutAfter = 1; IsHeld() && !HasFailure(); ++cutAfter) {
        ASSERT_LT(cutAfter, 100);
        for (int step = 0; step < cutAfter; ++step) TakeStep();
        // The steps may have finished the opening, and then the launch below would rightly find
        // nothing to hold the player.
        if (!IsHeld()) break;
        if (cutAfter % 2 == 0) game->Quit();
        Launch();
        EXPECT_TRUE(IsHeld()) << "the lesson is lost after step " << cutAfter;
    }

    Reload(60);
    CloseScreens();
    EXPECT_EQ(Follow(), 0);
    EXPECT_EQ(Location(LocationType::_02_Weightlifting).Status(), LocationAvailabilityStatus::AlreadyOpened);
}

TEST_F(StoryTest, ALaterLessonThatIsCutOffStartsAgainAfterTheWelcome) {
    Launch();
    Follow();
    game->Tap("World/Running");
    RaiseTo(Running(), 10);
    game->Wait(0.5);
    // The level was reached behind the location's own screen, and the lesson shows once that is
    // closed.
    game->Back();
    game->Wait(1);
    ASSERT_TRUE(game->IsShowing(UiElementType::Tutorial));

    Reload(60);
    EXPECT_FALSE(game->IsShowing(UiElementType::Tutorial));
    // This closes the screen that greets the returning player, which the lesson has to wait for.
    game->Back();
    Follow();
    // The lesson leads to the quests, so seeing them open shows that it was played again and not
    // just dropped.
    EXPECT_TRUE(game->IsShowing(UiElementType::Quests));
}

TEST_F(StoryTest, AnEarlyTapDoesNotTurnThePage) {
    Launch();
    ASSERT_TRUE(game->WaitUntil([&] { return game->IsShowing(UiElementType::Tutorial); }, 5));
    const auto words = FindInScene<TutorialScreen>()->Object().Find("Words")->Get<Text>();
    const std::string first = words->Value();
    game->Tap(Vec2(5, 5));
    // The wait gives the early tap time to show a late effect, and it also makes the words old
    // enough for the next tap to count.
    game->Wait(1);
    EXPECT_EQ(words->Value(), first);
    game->Tap(Vec2(5, 5));
    EXPECT_NE(words->Value(), first);
}

TEST_F(StoryTest, EveryCharacterHasOnePortraitWhichStaysWhileTheySpeak) {
    LaunchIntoGame();
    const auto say = [&](SpeakerMode mode, Character who) {
        UiManager::Instance()->ShowUiElements(UiElementType::Tutorial,
                                              TutorialInfo{mode, who, LocalizableText("Button.Ok")});
        game->Wait(0.3);
        return FindAllInScene<CharacterPanel>();
    };
    for (const Character who : EnumValues<Character>()) {
        if (who == Character::None) continue;
        const auto portraits = say(SpeakerMode::NewSpeaker, who);
        ASSERT_THAT(portraits, SizeIs(1)) << EnumName(who);
        EXPECT_EQ(portraits[0]->Object().Name(), EnumName(who) + "Portrait");
        // Equal handles mean that the same panel stayed, not that a new one of the same name took
        // its place.
        EXPECT_EQ(say(SpeakerMode::NewSpeaker, who), portraits);
        EXPECT_EQ(say(SpeakerMode::CurrentSpeaker, Character::None), portraits);
    }
    EXPECT_THAT(say(SpeakerMode::NoSpeaker, Character::None), IsEmpty());
}

} // namespace
} // namespace Project
