/*
 * Plays the food tents through taps, direct calls to the mechanic and a guest's visit. The fixture
 * reads the tents in the mechanic's order, in which index 0 is the tent at World/Stall_1. The
 * tests follow a tent through filling and collecting, spend gems on unlocking and upgrading, load
 * a save with fewer tents, and watch a guest use a tent after a training.
 */
#include "engine/ui/RectTransform.h"
#include "game/mechanics/MechanicsTest.h"
#include "presentation/ui/UiManager.h"
#include "visitors/guests/Guest.h"
#include "world/tents/FoodsTentBehaviour.h"
#include "world/tents/FoodsTentMechanic.h"

namespace Project {
namespace {

using enum TentState;
using testing::ElementsAre;

class TentsTest : public MechanicsTest {
protected:
    // Fetched from the game at each call, so tests can go on using it after a relaunch.
    static FoodsTentMechanic& Mechanic() { return Game::FoodsTentMechanic(); }
    static FoodsTentBehaviour& Tent(int index) { return *Mechanic().Tents()[index]; }
    static std::vector<TentState> States() {
        std::vector<TentState> states;
        for (const auto& tent : Mechanic().Tents()) states.push_back(tent->State());
        return states;
    }
    static Rect RectOf(UiElementType element, std::string_view part) {
        const auto object = UiManager::Instance()->GetActiveUiElement(element)->Object().Find(part);
        return object->Get<RectTransform>()->WorldRect();
    }
};

TEST_F(TentsTest, AFullTentPaysAtATapAndStartsAgain) {
    // 19 seconds are too few and 19 + 32 = 51 are enough. The last wait of the test allows the
    // refilled tent the same 51 from its start.
    game->Wait(19);
    EXPECT_FALSE(Tent(0).MoneyAreReady());
    ASSERT_TRUE(game->WaitUntil([] { return Tent(0).MoneyAreReady(); }, 32));

    // The wallet is emptied so that its content after the tap can be held against the range of
    // one-time incomes.
    SetCoins(0);
    Tap("World/Stall_1");
    const auto [least, most] = Mechanic().OneTimeIncomes(0);
    EXPECT_GE(Wallet().MoneyLeft(), least);
    EXPECT_LE(Wallet().MoneyLeft(), most);
    EXPECT_FALSE(game->IsShowing(UiElementType::Tents));
    EXPECT_FALSE(Tent(0).MoneyAreReady());
    EXPECT_TRUE(game->WaitUntil([] { return Tent(0).MoneyAreReady(); }, 51));
}

TEST_F(TentsTest, WhatIsUnlockedAndUpgradedLastsThroughARestartAndAMove) {
    EXPECT_THAT(States(), ElementsAre(Unlocked, Locked, Unavailable, Unavailable, Unavailable));
    EXPECT_FALSE(CanTap("World/Stall_3"));
    const int price = Mechanic().Settings().UnlockCost(1);
    // One gem short of the price: the unlock takes nothing, and an upgrade of the tent that is
    // still locked is refused too.
    SetGems(price - 1);
    Mechanic().Unlock(1);
    EXPECT_FALSE(Mechanic().UpgradeIncome(1));
    EXPECT_EQ(Gems(), price - 1);

    SetGems(5000);
    Tap("World/Stall_1");
    // It dims nothing, so the bar's buttons would peek out around it.
    EXPECT_FALSE(RectOf(UiElementType::Tents, "Frame").Overlaps(RectOf(UiElementType::GameView, "Bottom bar")));
    Tap("TentsScreen/Previous");
    Tap("TentsScreen/Tent/Locked/Unlock");
    EXPECT_EQ(Gems(), 5000 - price);
    // Read before the tap, because the upgrade moves the tent on and `next` would then be another
    // tier.
    const int next = Mechanic().GetIntervals(1).next->gemsCost;
    Tap("TentsScreen/Tent/Interval/Upgrade");
    EXPECT_EQ(Gems(), 5000 - price - next);
    // Five tiers use up the income upgrades: the button closes and the direct call is refused.
    // Together they make the +200% checked below.
    for (int tier = 0; tier < 5; ++tier) Tap("TentsScreen/Tent/Income/Upgrade");
    EXPECT_FALSE(CanTap("TentsScreen/Tent/Income/Upgrade"));
    EXPECT_FALSE(Mechanic().UpgradeIncome(1));
    // Back at tent 0, whose income has not been upgraded; its tier is still 0 at the end.
    Tap("TentsScreen/Next");
    EXPECT_TRUE(CanTap("TentsScreen/Tent/Income/Upgrade"));

    // The restart and the move follow one another, so one set of checks covers both. Unlocking
    // tent 1 has also turned tent 2 from Unavailable to Locked.
    ComeBackAfter(1);
    Relocate();
    EXPECT_THAT(States(), ElementsAre(Unlocked, Unlocked, Locked, Unavailable, Unavailable));
    EXPECT_EQ(Mechanic().GetIncomes(1).current.Increase(), "+200%");
    EXPECT_EQ(Mechanic().GetIntervals(1).current.Decrease(), "-10%");
    EXPECT_EQ(Mechanic().GetStatus(0).incomeTier, 0);
}

TEST_F(TentsTest, ASaveWithFewerTentsGainsTheNewOnes) {
    // Cuts the stored list to its first entry before the relaunch; loading has to fill it up to
    // five again.
    Mechanic().GetEntity().Require<TentsStatusComponent>()->statuses.resize(1);
    ComeBackAfter(1);
    EXPECT_THAT(States(), ElementsAre(Unlocked, Locked, Unavailable, Unavailable, Unavailable));
}

TEST_F(TentsTest, AGuestEatsOnceAndOnlyAfterATraining) {
    EXPECT_FALSE(Mechanic().GetTentForLocation(LocationType::None));
    EXPECT_FALSE(Mechanic().GetTentForLocation(LocationType::_07_Marching));
    // With a chance of 1 the visit does not hang on luck.
    Mechanic().GetEntity().Require<FoodTentsSettings>()->visitChance = 1;
    OpenUpTo(LocationType::_02_Weightlifting);
    const auto guest = SpawnInGym(1).front();
    const auto isFree = [&] { return Tent(0).CanAccomodateGuest(*guest); };
    EXPECT_TRUE(isFree());

    // The tent stops accepting the guest and then accepts it again, which marks one visit. The
    // last wait gives a second visit 60 seconds to happen and expects none.
    ASSERT_TRUE(game->WaitUntil(std::not_fn(isFree), 60));
    ASSERT_TRUE(game->WaitUntil(isFree, 30));
    EXPECT_LT(glm::distance(guest->Transform()->Position(), Tent(0).Object().Position()), 6);
    EXPECT_FALSE(game->WaitUntil(std::not_fn(isFree), 60));
}

} // namespace
} // namespace Project
