/*
 * Plays the stable inside a launched game: grades paid for with gems, the campaign that videos
 * prolong, and the handing out of stalls. The helpers reach the stable through Game at each call,
 * so they read the new session after a restart. Campaign tests quit, let time pass with Kill, and
 * launch again.
 */
#include "visitors/riders/Stable.h"

#include "app/Game.h"
#include "game/GameTest.h"
#include "visitors/guests/GuestGenerator.h"
#include "visitors/riders/StableBehaviour.h"
#include "world/marketing/Marketing.h"
#include "world/money/GemsController.h"

namespace Project {
namespace {

class StableTest : public Testing::GameTest {
protected:
    StableTest() { LaunchIntoGame(); }

    static void BuyGrades(int count) {
        // Adds just the price of the next grade before buying it, so the gems end up where they
        // began.
        for (int i = 0; i < count; ++i) {
            Game::GemsController().AddGems(Game::Stable().Grade.Value().nextUpgradeCost, false);
            Game::Stable().Upgrade();
        }
    }

    static double MinutesLeft() { return Game::Stable().CampaignTimer()->TimeLeft().TotalSeconds() / 60; }
    static int StallsShown() { return std::ssize(Game::Stable().GameObject()->GetAllInChildren<Stall>()); }
};

TEST_F(StableTest, GradesCostGemsAndCountAtOnce) {
    Stable& stable = Game::Stable();
    const int gems = Game::GemsController().GemsLeft();
    // The gems of a new game do not pay for a grade, so this request must leave the level at 1.
    stable.Upgrade();
    EXPECT_EQ(stable.Grade.Value().level, 1);
    EXPECT_EQ(StallsShown(), 4);

    std::vector<int> stallsAtEachFlow;
    // The callback runs at once with 1 stall and then after each purchase. Counting inside it
    // proves that the stalls are already up to date when the flow announces its change.
    const auto watch = stable.RidersFlow.Subscribe([&] { stallsAtEachFlow.push_back(stable.StallsAvailable()); });
    BuyGrades(2);
    watch.Dispose();
    EXPECT_THAT(stallsAtEachFlow, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(Game::GemsController().GemsLeft(), gems);
    EXPECT_EQ(StallsShown(), 8);
    EXPECT_FLOAT_EQ(Game::Marketing().TotalIncomeFlow.Value(), Game::Marketing().PedestriansFlow.Value() + 1.8f);

    // The level is 3 by now, so this asks for more grades than are left and must stop at the last.
    BuyGrades(stable.TotalGrades());
    EXPECT_EQ(stable.Grade.Value().level, stable.TotalGrades());
    EXPECT_EQ(StallsShown(), stable.Settings().MaxStalls());
}

TEST_F(StableTest, VideosExtendTheCampaignUpToItsCapAndItRunsOnWhileTheGameIsClosed) {
    BuyGrades(1);
    Game::Stable().OnInteractionStarted();
    // A video adds 30 minutes up to a cap of 120, so the fifth changes nothing.
    for (const double minutes : {30, 60, 90, 120, 120}) {
        Game::Stable().OnAdWatched();
        EXPECT_NEAR(MinutesLeft(), minutes, 0.01);
    }
    game->Quit();
    // Of 120 minutes 119 pass while the game is closed. The campaign still doubles the 2 stalls to
    // 4, until the last minute runs out in play.
    Kill(119 * 60);
    LaunchIntoGame();
    EXPECT_TRUE(Game::Stable().EverOpenedStable());
    EXPECT_EQ(Game::Stable().StallsAvailable(), 4);
    game->Wait(61);
    EXPECT_EQ(Game::Stable().StallsAvailable(), 2);

    Game::Stable().OnAdWatched();
    game->Quit();
    Kill(31 * 60);
    LaunchIntoGame();
    EXPECT_FALSE(Game::Stable().IsCampaignActive.Value());
    EXPECT_FLOAT_EQ(Game::Stable().RidersFlow.Value(), 0.6f);
}

TEST_F(StableTest, OnlyTheStallsInUseAreHandedOutAndEachOnlyOnce) {
    BuyGrades(3);
    StableBehaviour& stalls = *Game::Stable().StableBehaviour();
    std::multiset<int> taken;
    for (int i = 0; i < 5; ++i) taken.insert(stalls.OccupyRandomStall());
    EXPECT_THAT(taken, testing::ElementsAre(-1, 0, 1, 2, 3));

    // Only the first 2 names an occupied stall; the repeated and the invalid indices must be
    // ignored. The count drops from 4 to 3, and the random choice has a single stall left to
    // return.
    for (const int index : {2, 2, 7, -1, 99}) stalls.FreeStall(index);
    EXPECT_EQ(stalls.StallsOccupied.Value(), 3);
    EXPECT_EQ(stalls.OccupyRandomStall(), 2);
}

} // namespace
} // namespace Project
