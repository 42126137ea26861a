/*
 * Covers the places that bring guests in and serve them on arrival: gates, lockers and marketing.
 * The tiers of a gate and the figures of a campaign are plain calculations and are tested without
 * a game. The other tests run in the quiet city of WorldTest, spawn their own guests, and wait in
 * game time for queues, promotions and campaigns to change. Coins are set just before a purchase,
 * so that a refusal can be put down to one cause.
 */
#include "core/time/SimpleTimer.h"
#include "visitors/guests/Guest.h"
#include "visitors/riders/Stable.h"
#include "world/WorldTest.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"
#include "world/lockers/LockerSection.h"
#include "world/lockers/LockersRoom.h"
#include "world/lockers/LockersRoomBehaviour.h"
#include "world/marketing/Marketing.h"

namespace Project {
namespace {

class EntranceTest : public WorldTest {
protected:
    static EntranceZone& Zone() { return Game::EntranceZone(); }
    static Entrance& Gate(int index) { return *Zone().Entrances()[index]; }
};

TEST(EntranceTiers, GrowAStepAtATimeUpToTheLast) {
    EntranceSettingsComponent settings;
    settings.firstUpgradeCost = 100;
    EXPECT_FLOAT_EQ(settings.GetGradeForTier(1).upgradeCost.base, 215);
    // The exact comparison keeps the rounding of repeated addition: a rate of precisely 12 would
    // fail.
    EXPECT_EQ(settings.GetGradeForTier(10).guestsPerMinute, 11.999998f);
    // The sum covers the steps from tier 0 and from tier 1: 100 + 215 = 315.
    EXPECT_FLOAT_EQ(settings.TotalUpgradeCost(0, 2).base, 315);
    // Tiers past the end are clamped, so 60 answers with 50.
    EXPECT_EQ(settings.GetGradeForTier(60).tier, 50);
    EXPECT_TRUE(settings.GetGradeForTier(49).isFinal);
}

TEST_F(EntranceTest, GatesOpenInOrderAndShareTheGuests) {
    SetCoins(0);
    EXPECT_FALSE(Gate(1).Open());
    BeRich();
    // There are coins enough now, so this refusal comes from the order: gate 1 has to open first.
    EXPECT_FALSE(Gate(2).Open());
    EXPECT_TRUE(Gate(1).Open());
    EXPECT_TRUE(Gate(2).Open());
    EXPECT_EQ(Gate(3).Status(), EntranceStatus::Available);

    const float flow = Zone().GuestsFlow.Value();
    Gate(2).Upgrade();
    EXPECT_FLOAT_EQ(Zone().GuestsFlow.Value(), flow + Gate(2).Settings().guestsPerMinuteDelta);

    const auto guests = SpawnInGym(7);
    // Seven guests over three open gates must come out as 2, 2 and 3, whichever gate gets the odd
    // one.
    for (const auto& guest : guests) Zone().AccommodateGuest(*guest);
    EXPECT_THAT((std::vector{Gate(0).TotalGuests(), Gate(1).TotalGuests(), Gate(2).TotalGuests()}),
                testing::UnorderedElementsAre(2, 2, 3));
}

TEST_F(EntranceTest, ALongQueueBringsFastEntranceWhichClearsIt) {
    SpawnWalkIns(20);
    ASSERT_TRUE(game->WaitUntil([] { return Zone().State.Value() == PromotionState::Available; }, 60));
    // The offer has to come while the queue is still short, not once all 20 stand there.
    EXPECT_LE(Gate(0).QueueLength(), 8);

    Zone().OnReject();
    EXPECT_EQ(Zone().State.Value(), PromotionState::Cooldown);
    // The cooldown after a refusal must run out before a new queue can bring the offer back.
    ASSERT_TRUE(game->WaitUntil([] { return Zone().State.Value() == PromotionState::NotAvailable; }, 41));

    SpawnWalkIns(20);
    ASSERT_TRUE(game->WaitUntil([] { return Zone().State.Value() == PromotionState::Available; }, 60));
    // The second gate has never had a guest, and so has no timer to hurry.
    BeRich();
    Gate(1).Open();
    Zone().OnReward();
    // Three entering times are too few to let such a crowd in one by one, so the gate can be empty
    // in time only if the reward hurries it.
    EXPECT_TRUE(game->WaitUntil([] { return Gate(0).TotalGuests() == 0; }, 3 * Gate(0).EnteringTime()));
    game->Wait(Zone().TimeLeft().TotalSeconds() + 0.1);
    EXPECT_EQ(Zone().State.Value(), PromotionState::NotAvailable);
    EXPECT_FALSE(Zone().FastEntranceBoost());
}

using LockersTest = WorldTest;

TEST_F(LockersTest, EveryLockerIsGivenOutOnceAtEverySize) {
    LockersRoom& room = Game::LockersRoom();
    BeRich();
    std::set<int> taken;
    // The set lives through the upgrades, so a locker handed out at a smaller size must not come
    // up again at a larger one. The inner loop ends on a negative index, the outer one when no
    // upgrade is left.
    do {
        for (int index; (index = room.OccupyLocker()) >= 0;) {
            EXPECT_TRUE(taken.insert(index).second);
            EXPECT_TRUE(room.GetLocker(index));
        }
        ASSERT_EQ(std::ssize(taken), room.LockersCount());
    } while (room.Upgrade());
    EXPECT_EQ(room.GetNextUpgradeCost(), 0);

    room.FreeLocker(30);
    // Freeing the same locker twice must count once. It is then the only free one, so the next
    // request has to return 30.
    room.FreeLocker(30);
    EXPECT_EQ(room.OccupiedLockers.Value(), room.LockersCount() - 1);
    EXPECT_EQ(room.OccupyLocker(), 30);
}

TEST_F(LockersTest, TheQueueGetsLockersAsTheyAreFreedOrBought) {
    LockersRoom& room = Game::LockersRoom();
    const int before = room.LockersCount();
    // The test itself takes the lockers, with no guest behind them, so everyone who walks in has
    // to queue.
    while (room.OccupyLocker() >= 0) {
    }
    SpawnWalkIns(5);
    ASSERT_TRUE(game->WaitUntil([&] { return room.QueueLength() == 5; }, 120));

    room.FreeLocker(0);
    EXPECT_EQ(room.QueueLength(), 4);
    BeRich();
    room.Upgrade();
    // New lockers go straight to those waiting: an upgrade that adds 2 would leave 4 - 2 = 2 in
    // the queue.
    EXPECT_EQ(room.QueueLength(), 4 - (room.LockersCount() - before));

    ASSERT_TRUE(game->WaitUntil([] { return GuestsAlive() == 0; }, 300));
    // Guests have given back what they used. Of the lockers taken by the test, one was freed, so
    // the others are still occupied.
    EXPECT_EQ(room.OccupiedLockers.Value(), before - 1);
}

TEST(Campaign, ShownFigures) {
    // Seconds are cut off, 59.4 to 59, while percentages round halves to the even number: 12.5
    // becomes 12 and 37.5 becomes 38.
    EXPECT_EQ(Campaign{.durationInMinutes = 0.99f}.DurationInSeconds(), 59);
    EXPECT_EQ(Campaign{.guestsFactor = 1.125f}.GuestTrafficPercentage(), 12);
    EXPECT_EQ(Campaign{.guestsFactor = 1.375f}.GuestTrafficPercentage(), 38);
}

using MarketingTest = WorldTest;

TEST_F(MarketingTest, ACampaignMultipliesTheFlowUntilItEndsWhetherOrNotTheGameRuns) {
    const auto flow = [] { return Game::Marketing().PedestriansFlow.Value(); };
    const float usual = flow();
    // A copy, so the figures stay usable after the session is replaced by Reload.
    const Campaign campaign = *Game::Marketing().GetCampaign(CampaignType::Heralds);

    SetCoins(0);
    Game::Marketing().StartCampaign(CampaignType::Heralds);
    EXPECT_FALSE(Game::Marketing().IsAnyCampaignActive());

    // The price depends on the current income, and the wallet gets exactly that much, so it must
    // end at 0.
    SetCoins(Income().TotalIncomePerMinute() * campaign.priceFactorCost);
    Game::Marketing().StartCampaign(CampaignType::Heralds);
    EXPECT_EQ(Wallet().MoneyLeft(), 0);
    // The campaign multiplies the pedestrians alone; the riders are added afterwards.
    EXPECT_EQ(Game::Marketing().TotalIncomeFlow.Value(),
              usual * campaign.guestsFactor + Game::Stable().RidersIncomeFlow());

    // Comes back with 10 seconds of the campaign left, which the wait of 11 seconds then uses up.
    Reload(campaign.DurationInSeconds() - 10);
    EXPECT_EQ(flow(), usual * campaign.guestsFactor);
    game->Wait(11);
    EXPECT_EQ(flow(), usual);

    BeRich();
    Game::Marketing().StartCampaign(CampaignType::Heralds);
    // This time the campaign ends a second before the return, so loading itself must clear it.
    Reload(campaign.DurationInSeconds() + 1);
    EXPECT_EQ(Game::Marketing().ActiveCampaign.Value().type, CampaignType::None);
    EXPECT_EQ(flow(), usual);
}

TEST_F(MarketingTest, PrestigeRisesToItsLastLevel) {
    Marketing& marketing = Game::Marketing();
    BeRich();
    for (float flow = marketing.PedestriansFlow.Value(); marketing.UpgradeBrandPrestige();) {
        // std::exchange hands over the flow from before the upgrade and stores the new one for the
        // next round.
        EXPECT_GT(marketing.PedestriansFlow.Value(), std::exchange(flow, marketing.PedestriansFlow.Value()));
    }
    EXPECT_EQ(marketing.CurrentPrestigeLevel(), marketing.TotalPrestigeLevels());
    EXPECT_EQ(marketing.NextPrestigeGradeCost(), 0);
}

} // namespace
} // namespace Project
