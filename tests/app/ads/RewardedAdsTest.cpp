/*
 * Plays rewarded videos in a launched game and checks what the handler hears, which events are
 * reported and when the next video is ready. ShowVideo starts a video with the shared handler, and
 * the tests then let game time pass, tap or leave the game. Further tests cover failed loads,
 * consent and the debug provider. The timing matters: a video is over about six seconds after it
 * was asked for, and ShowVideo uses up the first of them.
 */
#include "app/AppServices.h"
#include "app/Game.h"
#include "app/ads/Consent.h"
#include "app/ads/EditorRewardedAdsController.h"
#include "app/cycle/GameCycleController.h"
#include "app/input/InputController.h"
#include "app/session/SessionController.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Frame.h"
#include "engine/services/AdsService.h"
#include "game/GameTest.h"
#include "playtest/driver/Targets.h"

namespace {

using namespace Project;
using namespace testing;

// Keeps the outcomes in order, so a reward paid twice would show up as a second entry.
struct CountingHandler final : RewardedAdHandler {
    Project::AdSource AdSource() const override { return Project::AdSource::Galley; }
    void OnSuccess() override { outcomes.push_back("success"); }
    void OnFail() override { outcomes.push_back("fail"); }

    std::vector<std::string> outcomes;
};

class RewardedAds : public Testing::GameTest {
protected:
    void ShowVideo() {
        // Drops the events reported so far, so that a later TakeDesignEvents returns only those of
        // this video.
        TakeDesignEvents();
        App::RewardedAdsController().ShowRewardedVideo(handler);
        game->Wait(1);
    }

    std::shared_ptr<CountingHandler> handler = std::make_shared<CountingHandler>();
};

TEST_F(RewardedAds, AWatchedVideoPaysOnceAndTheNextIsReady) {
    LaunchIntoGame();
    ShowVideo();
    // Neither Back nor a tap on the picture ends the video: no quit dialog opens and the handler
    // has heard nothing yet.
    game->Back();
    game->Tap("VideoStandIn/Picture");
    EXPECT_FALSE(game->IsShowing(UiElementType::QuitGame));
    EXPECT_THAT(handler->outcomes, IsEmpty());

    game->Wait(5);
    EXPECT_THAT(handler->outcomes, ElementsAre("success"));
    EXPECT_THAT(TakeDesignEvents(), IsSupersetOf({"Ads:Galley:Accepted", "Ads:Clicked", "Ads:Galley:Finished"}));
    EXPECT_TRUE(App::RewardedAdsController().IsRewardedVideoAvailable());
}

TEST_F(RewardedAds, AVideoCanBeCutShortEvenWhileTheGameRestrictsInput) {
    LaunchIntoGame();
    ShowVideo();
    App::InputController().SwitchToRestricted();
    game->Tap("VideoStandIn/Close");
    // Waits past the video's full length, so that a late success after the "fail" would be
    // noticed.
    game->Wait(6);

    EXPECT_THAT(handler->outcomes, ElementsAre("fail"));
    EXPECT_THAT(TakeDesignEvents(), Contains("Ads:Galley:Failed:Canceled"));
}

TEST_F(RewardedAds, AnAbsenceReloadsTheGameOnlyOnceTheVideoIsOver) {
    LaunchIntoGame();
    ShowVideo();
    // The same absence of 60 is tried twice. In the middle of a video it must not start a reload,
    // but once the second video has ended it does.
    game->Away(60);
    EXPECT_FALSE(App::GameCycleController().IsLoading());
    game->Wait(5);

    ShowVideo();
    game->Wait(5);
    game->Away(60);
    EXPECT_TRUE(App::GameCycleController().IsLoading());
}

TEST_F(RewardedAds, ARewardNeverReachesAnotherSession) {
    LaunchIntoGame();
    ShowVideo();
    // The new game begins while the video plays. The wait outlasts the video, and the handler
    // hears neither success nor failure.
    App::GameCycleController().NewGame();
    game->Wait(8);
    EXPECT_THAT(handler->outcomes, IsEmpty());
}

TEST_F(RewardedAds, LoadsAreRetriedAfterEverLongerWaits) {
    std::vector<int> failedAt;
    Launch([&] {
        Use<Settings>().ads.available = false;
        Use<AdsService>().LoadFailed.Subscribe([&] { failedAt.push_back(std::lround(Frame::Time())); });
    });
    // Ads becoming available doesn't cut the current wait short: no video is ready after 60 s, but
    // the next retry brings one within 5 s more.
    Use<Settings>().ads.available = true;
    game->Wait(60);
    EXPECT_FALSE(App::RewardedAdsController().RewardedVideoReady.Value());
    game->Wait(5);
    EXPECT_TRUE(App::RewardedAdsController().RewardedVideoReady.Value());

    // After the successful load the waits start again from 2 s. With the failures at about 0, 2, 6
    // and 14 s, four fit into the 15 s, and the last comes 2 + 4 + 8 = 14 s after the first. The
    // tolerance of 1 covers the rounding to whole seconds.
    failedAt.clear();
    Use<Settings>().ads.available = false;
    Use<AdsService>().LoadRewardedAd({});
    game->Wait(15);
    ASSERT_THAT(failedAt, SizeIs(4));
    EXPECT_NEAR(failedAt[3] - failedAt[0], 2 + 4 + 8, 1);
    EXPECT_FALSE(App::RewardedAdsController().RewardedVideoReady.Value());
}

TEST_F(RewardedAds, WhereConsentAppliesItIsAskedForUntilGiven) {
    const auto consentApplies = [] { Use<Settings>().ads.consentApplies = true; };
    // Back doesn't dismiss the dialog, and the second launch asks again because nothing was
    // accepted in the first. Until then there is no session and no video.
    for (int launch = 0; launch < 2; ++launch) {
        Launch(consentApplies);
        game->Back();
        game->Back();
        game->Wait(1);
        ASSERT_TRUE(Playtest::FindTarget("ConsentDialog/Accept"));
        EXPECT_FALSE(App::RewardedAdsController().IsRewardedVideoAvailable());
        EXPECT_EQ(Game::SessionController().GetSessionState(), SessionState::None);
    }

    game->Tap("ConsentDialog/Accept");
    game->Wait(1);
    EXPECT_EQ(Game::SessionController().GetSessionState(), SessionState::InGame);
    EXPECT_TRUE(App::RewardedAdsController().IsRewardedVideoAvailable());

    // The consent is remembered, so this launch needs no tap before videos are available.
    Launch(consentApplies);
    EXPECT_FALSE(App::GameCycleController().IsLoading());
    EXPECT_TRUE(App::RewardedAdsController().IsRewardedVideoAvailable());
}

TEST_F(RewardedAds, TheDebugProviderLetsTheDeveloperChoose) {
    LaunchIntoGame();
    // Swapped in after the launch, so that the videos below go through this controller.
    Use<AppServices>().rewardedAdsController = std::make_shared<EditorRewardedAdsController>();
    for (const auto* button : {"DebugAdScreen/Skip", "DebugAdScreen/Reward"}) {
        ShowVideo();
        game->Tap(button);
        EXPECT_FALSE(game->IsShowing(UiElementType::DebugAd));
    }
    EXPECT_THAT(handler->outcomes, ElementsAre("fail", "success"));
}

} // namespace
