/*
 * Checks the VIP campaign, in which watched videos double a location's price and build up a gem
 * reward that goes into a cooldown once claimed. Videos are either watched through the screen or
 * counted directly with OnVideoWatched, and ComeBackAfter lets hours pass while the game is
 * closed.
 */
#include "world/vip/VipCampaign.h"

#include "game/mechanics/MechanicsTest.h"

namespace Project {
namespace {

constexpr double Hour = 3600;

class VipCampaignTest : public MechanicsTest {
protected:
    static VipCampaign& Vip() { return *Game::SessionController().VipCampaign(); }
    static double HoursLeft() { return Vip().CampaignTimer()->TimeLeft().TotalHours(); }
    static void CountVideos(int videos) {
        for (int video = 0; video < videos; ++video) Vip().OnVideoWatched();
    }
};

TEST_F(VipCampaignTest, SixWatchedVideosDoublePricesAndEarnGems) {
    const BigNumber price = Running().Price.Value();
    SetGems(0);
    Tap("GameView/VIP");
    Tap("VipCampaignScreen/Body/Watch");
    Tap("VideoStandIn/Close");
    EXPECT_FALSE(Vip().IsActive.Value());

    // The video closed early counts for nothing, so 4 counted and 2 watched ones make the six.
    // Take stays closed at 4 and at 5.
    CountVideos(4);
    for (int video = 0; video < 2; ++video) {
        EXPECT_FALSE(CanTap("VipCampaignScreen/Body/Take"));
        Tap("VipCampaignScreen/Body/Watch");
        game->Wait(6);
    }
    EXPECT_EQ(Running().Price.Value(), price * 2);
    Tap("VipCampaignScreen/Body/Take");
    EXPECT_FALSE(Vip().Claim());
    EXPECT_EQ(Gems(), 80);
}

TEST_F(VipCampaignTest, BothTimersRunOnWhileTheGameIsClosed) {
    const BigNumber price = Running().Price.Value();
    CountVideos(7);
    EXPECT_NEAR(HoursLeft(), 6, 0.01);
    ASSERT_TRUE(Vip().Claim());

    // Of the 6 hours, 5 pass during the absence and 1 is left.
    ComeBackAfter(5 * Hour);
    EXPECT_NEAR(HoursLeft(), 1, 0.01);
    EXPECT_EQ(Running().Price.Value(), price * 2);
    // Six more videos do not end the cooldown, and none of them is carried over into the next
    // count.
    CountVideos(6);
    EXPECT_EQ(Vip().RewardState.Value(), VipRewardState::Cooldown);

    // 5 + 19.1 = 24.1 hours after the claim the reward accumulates again.
    ComeBackAfter(19.1 * Hour);
    EXPECT_EQ(Running().Price.Value(), price);
    EXPECT_EQ(Vip().RewardState.Value(), VipRewardState::Accumulating);
    EXPECT_EQ(Vip().VideosWatched(), 0);
    EXPECT_EQ(Vip().Reward(), 85);
    // A first reward of 80 grew to 85 after one completion. Nine give 100 and not 80 + 9 * 5 =
    // 125, so the growth stops on the way.
    Vip().GetEntity().Require<VipCampaignStatusComponent>()->totalCompleted = 9;
    EXPECT_EQ(Vip().Reward(), 100);
}

} // namespace
} // namespace Project
