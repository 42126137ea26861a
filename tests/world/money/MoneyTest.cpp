/*
 * Runs the money controllers inside a test world and checks wallets, income multipliers, ad offers
 * and offline income. Reload stands for closing the game and coming back after some seconds, so
 * what must outlast a session is checked on both sides of it. Amounts of offline income are
 * compared in minutes of current income, which keeps the expectations free of balance figures.
 */
#include "app/session/SessionController.h"
#include "core/time/SimpleTimer.h"
#include "world/WorldTest.h"
#include "world/entrances/EntranceZone.h"
#include "world/money/AdsController.h"
#include "world/money/GemsController.h"
#include "world/money/MasterOfCoins.h"
#include "world/money/OfflineIncomeController.h"

namespace Project {
namespace {

using MoneyTest = WorldTest;

TEST_F(MoneyTest, WalletsPayUpToTheirBalanceAndNoFurther) {
    SetCoins(1);
    Wallet().TopUpTo(1000);
    // The refused payment must leave the balance whole, or the exact one after it would fail.
    EXPECT_FALSE(Wallet().TrySpendMoney(1001));
    EXPECT_TRUE(Wallet().TrySpendMoney(1000));
    EXPECT_TRUE(Wallet().MoneyLeft().Equals({}));

    auto& gems = Game::GemsController();
    EXPECT_FALSE(gems.TrySpendGems(gems.GemsLeft() + 1));
    EXPECT_TRUE(gems.TrySpendGems(gems.GemsLeft()));
    // The wallet of gems is empty here, so the mark falls between 7999 and 8000.
    gems.AddGems(7999);
    EXPECT_FALSE(gems.ProbablyCheater());
    gems.AddGems(1);
    EXPECT_TRUE(gems.ProbablyCheater());
}

TEST_F(MoneyTest, MultipliersReachPricesAndFeesAndTheRewardRunsOutWhileTheGameIsClosed) {
    const BigNumber price = Running().Price.Value();
    const BigNumber fee = Game::EntranceZone().EntranceFee();

    Game::MasterOfCoins().PurchaseLamb();
    // The purchase doubles income for good. Two rewards add up their time, not their factor: 60
    // minutes at one more doubling, hence 4 and not 8.
    for (int i = 0; i < 2; ++i) Game::MasterOfCoins().AddIncomeReward(TimeSpan::FromMinutes(30));
    EXPECT_EQ(Running().Price.Value(), price * 4);
    EXPECT_EQ(Game::EntranceZone().EntranceFee(), fee * 4);

    // After 50 minutes away 10 are left; 11 more use them up and leave the purchase's doubling
    // alone.
    Reload(50 * 60);
    EXPECT_EQ(Running().Price.Value(), price * 4);
    Reload(11 * 60);
    EXPECT_EQ(Running().Price.Value(), price * 2);
    EXPECT_EQ(Game::MasterOfCoins().IncomeRewardTimer(), nullptr);

    // A save whose reward has a timer that no longer runs.
    Game::MasterOfCoins().AddIncomeReward(TimeSpan::FromMinutes(30));
    Game::MasterOfCoins().IncomeRewardTimer()->Cancel();
    Reload(60);
    // The stopped timer must neither keep the bonus alive nor block the next reward.
    EXPECT_EQ(Running().Price.Value(), price * 2);
    Game::MasterOfCoins().AddIncomeReward(TimeSpan::FromMinutes(30));
    EXPECT_EQ(Running().Price.Value(), price * 4);
}

TEST_F(MoneyTest, NoAdsIsOfferedAfterThreeVideosAndThenEveryFifty) {
    auto& ads = Game::SessionController().AdsController();
    const auto status = ads.GetEntity().Require<AdsStatusComponent>();
    const auto watch = [&](int videos) {
        for (int i = 0; i < videos; ++i) ads.OnAddViewed();
    };

    watch(2);
    EXPECT_FALSE(status->offeredNoAds);
    // The first of these is the third video, which makes the offer and resets the count; the other
    // 49 count towards the next one.
    watch(50);
    EXPECT_EQ(status->viewedSinceLastOffer, 49);
    watch(1);
    EXPECT_EQ(status->viewedSinceLastOffer, 0);

    ads.PurchaseNoAds();
    watch(1);
    // Once ads are bought off, a viewing no longer counts, so the total stays at 2 + 50 + 1.
    EXPECT_EQ(status->totalAdsViewed, 53);
}

class OfflineIncomeTest : public WorldTest {
protected:
    static OfflineIncomeController& Offline() { return Game::OfflineIncomeController(); }
    // Divides by the income at the moment of the call, so the amount and the rate must belong to
    // the same state of the world.
    static double InMinutes(BigNumber amount) { return amount.ToDouble() / Income().TotalIncomePerMinute().ToDouble(); }
};

TEST_F(OfflineIncomeTest, PaysForTheAbsenceUpToTheCap) {
    const struct {
        double minutesAway;
        bool manager;
        // Without a manager the cap is 120 minutes, with one it is 600. A clock that went
        // backwards still pays 10.
        double minutesPaid;
    } cases[] = {{30, false, 30}, {300, false, 120}, {-60, false, 10}, {900, true, 600}};

    for (const auto& [minutesAway, manager, minutesPaid] : cases) {
        // The manager stays for later rounds, so the case that has one comes last.
        if (manager) Offline().PurchaseManager();
        Reload(minutesAway * 60);
        EXPECT_NEAR(InMinutes(Offline().OfflineIncome()), minutesPaid, 0.1);
        EXPECT_NEAR(InMinutes(Offline().WithManagerIncome()), minutesPaid * (manager ? 1 : 5), 0.5);
        // Takes the offer, which would otherwise carry over into the next round.
        Offline().AddIncome();
    }
}

TEST_F(OfflineIncomeTest, OneBonusAndOnePayment) {
    Game::GemsController().AddGems(100);
    const int gems = Game::GemsController().GemsLeft();

    for (const bool videoFirst : {true, false}) {
        Reload(600);
        SetCoins(0);
        if (videoFirst) Offline().IncreaseForAds();
        Offline().IncreaseForGems();
        Offline().IncreaseForAds();
        Offline().AddIncome();
        Offline().AddIncome();
        // Ten minutes away become 20 with a video or 30 with gems. Whichever bonus comes first
        // blocks the other, a refused one takes no gems, and the second AddIncome pays nothing.
        EXPECT_NEAR(InMinutes(Wallet().MoneyLeft()), videoFirst ? 20 : 30, 0.3);
        EXPECT_EQ(Game::GemsController().GemsLeft(), videoFirst ? gems : gems - 20);
    }
}

TEST_F(OfflineIncomeTest, AnUnpaidOfferSurvivesQuittingAndTheManagerRaisesItWithItsBonus) {
    Reload(5 * 3600);
    Reload(3600);
    Offline().IncreaseForAds();
    Offline().PurchaseManager();
    // The absences add up to 300 + 60 minutes. They were held to 120 before, but the manager's
    // higher cap lets all 360 count, and the video's doubling still applies.
    EXPECT_NEAR(InMinutes(Offline().OfflineIncome()), 2 * 360, 1);
}

} // namespace
} // namespace Project
