/*
 * Checks the screens around the game itself: splashes, settings, sign-in, quitting, the rate
 * prompt and technical messages. The tests tap elements by path and then look at the state behind
 * them, with a short wait after a screen is shown or hidden so that it can settle. The fixture is
 * MechanicsTest under another name, with nothing added.
 */
#include "app/App.h"
#include "app/cloud/AndroidPlayGamesServicesController.h"
#include "app/cycle/TechScreenMode.h"
#include "engine/content/Cloning.h"
#include "engine/content/Content.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/mechanics/MechanicsTest.h"
#include "presentation/audio/Audio.h"
#include "presentation/ui/UiManager.h"
#include "screens/application/Splash.h"

namespace Project {
namespace {

using namespace testing;
using AppScreensTest = MechanicsTest;

TEST_F(AppScreensTest, EverySplashLoadsTheGameAndGetsOutOfTheWay) {
    // The second value is when the logo should go. For 2.3 it is looked at after 2.2 seconds, when
    // it must still show, and after 2.6, when it must not.
    const std::pair<const char*, double> splashes[] = {
        {R"("LoadGameScene": { "logo": "Logo" })", 2.3},
        {R"("LoadGameSceneV2": { "logo": "Logo", "background": "Back" })", 0},
        {R"("LoadMainScene": {})", 0},
    };
    for (const auto& [script, seconds] : splashes) {
        SCOPED_TRACE(script);
        // Each splash gets a new game, so nothing loaded by the one before can help it.
        game.emplace(options);
        Use<Content>().AddText("Splash.json", fmt::format(R"({{ "Canvas": {{}}, {}, "children": [
            {{ "name": "Back", "panel": "sea" }}, {{ "name": "Logo", "image": "wreath.svg" }}] }})",
                                                          script));
        const auto logo = Instantiate(TemplateRef{"Splash"})->Find("Logo")->Get<Image>();
        game->Wait(seconds - 0.1);
        EXPECT_TRUE(logo && logo->IsEnabled());
        game->Wait(0.4);
        // Holds both when the logo is gone and when it is only disabled.
        EXPECT_FALSE(logo && logo->IsEnabled());
        game->WaitUntilLoaded();
        EXPECT_TRUE(game->IsShowing(UiElementType::GameView));
        EXPECT_FALSE(game->IsShowing(UiElementType::Loading));
    }
    // A margin of 378 on both sides of 1080 leaves a logo 324 wide. On the squarer screen the
    // height sets the scale: 324 * 2048 / 1920 = 345.6.
    EXPECT_EQ(LoadGameSceneV2::LogoRect({1080, 2340}).min, Vec2(378, 937));
    EXPECT_NEAR(LoadGameSceneV2::LogoRect({1536, 2048}).Width(), 324 * 2048 / 1920.f, 0.01);
}

TEST_F(AppScreensTest, TheSoundSwitchesAreRemembered) {
    Tap("GameView/Settings");
    // One tap turns the music off, and two leave the sounds on as they were. Seeing both after the
    // return shows that the switches are kept apart.
    Tap("SettingsScreen/Audio/Music");
    Tap("SettingsScreen/Audio/Sounds");
    Tap("SettingsScreen/Audio/Sounds");
    ComeBackAfter(1);
    EXPECT_FALSE(Audio::Instance()->IsMusicEnabled());
    EXPECT_TRUE(Audio::Instance()->IsSFXEnabled());

    Tap("GameView/Settings");
    Tap("SettingsScreen/Audio/Music");
    EXPECT_TRUE(Audio::Instance()->IsMusicEnabled());
}

TEST_F(AppScreensTest, ThePlayerSignsInFromTheMainViewAndOutInTheSettings) {
    // A reference, so each Value() below reads the state of that moment.
    const auto& signedIn = App::AndroidPlayGamesServices().SignedIn;
    Tap("GameView/Sign_in/Connect");
    EXPECT_TRUE(signedIn.Value());
    EXPECT_FALSE(CanTap("GameView/Sign_in/Connect"));

    Tap("GameView/Settings");
    EXPECT_FALSE(CanTap("SettingsScreen/Community")) << "it has no link";
    Tap("SettingsScreen/Account/Cloud");
    EXPECT_FALSE(signedIn.Value());
    Tap("SettingsScreen/Account/Cloud");
    EXPECT_TRUE(signedIn.Value());
}

TEST_F(AppScreensTest, ThePrivacyNoticeGoesWithTheSettings) {
    Tap("GameView/Settings");
    Tap("SettingsScreen/Privacy");
    ASSERT_TRUE(CanTap("ConsentDialog/Accept"));
    // Hides the screen beneath the open notice. The main view can be tapped again only if the
    // notice went too.
    UiManager::Instance()->HideUiElements(UiElementType::Settings);
    game->Wait(0.5);
    EXPECT_TRUE(CanTap("GameView/Settings"));
}

TEST_F(AppScreensTest, BackAsksBeforeQuitting) {
    game->Back();
    game->Wait(0.5);
    Tap("QuitGameScreen/Stay");
    EXPECT_EQ(game->Showing(), UiElementType::GameView);
    game->Back();
    game->Wait(0.5);
    Tap("QuitGameScreen/Quit");
    EXPECT_TRUE(game->HasQuit());
}

TEST_F(AppScreensTest, EachAnswerToTheRatePromptIsReportedOnce) {
    for (const std::string answer : {"Close", "Rate"}) {
        UiManager::Instance()->ShowUiElements(UiElementType::Rate);
        game->Wait(0.5);
        Tap("RateScreen/" + answer);
        EXPECT_FALSE(game->IsShowing(UiElementType::Rate));
        std::vector<std::string> reports;
        for (const auto& report : TakeReports("AppMetrica")) {
            if (report["name"] == "rate_us") reports.push_back(report.dump());
        }
        // Exactly one report in each round. A second one, or one left from the round before, would
        // fail the match.
        EXPECT_THAT(reports, ElementsAre(HasSubstr(answer == "Rate" ? "accepted" : "declined")));
    }
}

TEST_F(AppScreensTest, AMessageOffersEitherOneRetryOrTheUpdate) {
    Use<Settings>().links.store = "https://example.org/laurels";
    using enum TechScreenMode;
    // NoInternet has to stay last: its message is still showing after the loop, and it offers the
    // Retry that is tapped below.
    for (const auto mode : {IncompatibleSave, LoadFailed, ObsoleteVersion, NoInternet}) {
        UiManager::Instance()->ShowUiElements(UiElementType::TechMessageScreen, mode);
        game->Wait(0.5);
        const bool retries = mode == LoadFailed || mode == NoInternet;
        EXPECT_EQ(CanTap("TechMessageScreen/Retry"), retries);
        EXPECT_EQ(CanTap("TechMessageScreen/Update"), !retries);
    }

    game->Away(1);
    // Counted after the time away and just before the retry, so the one extra session can come
    // only from the retry.
    const int sessions = Game::SessionController().SessionsCount();
    Tap("TechMessageScreen/Retry");
    game->WaitUntilLoaded();
    EXPECT_FALSE(game->IsShowing(UiElementType::TechMessageScreen));
    EXPECT_EQ(Game::SessionController().SessionsCount(), sessions + 1);
}

} // namespace
} // namespace Project
