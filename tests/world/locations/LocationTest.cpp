/*
 * Follows training locations from purchase to payment: opening, levels and spots, coaches, queues,
 * groups, horse races and the fast trainings promotion. Guests spawned inside take a spot or join
 * a queue, train, pay and leave, and the tests watch this through the wallet, the spots and the
 * number of guests alive. RaiseTo fills the wallet, so tests that measure payments or shortages
 * set the coins after it. Many tests end by waiting until the city is empty, which fails if a
 * guest is left stranded.
 */
#include "engine/content/Cloning.h"
#include "engine/content/Content.h"
#include "visitors/guests/Guest.h"
#include "visitors/riders/MountBehaviour.h"
#include "visitors/riders/SimpleHorseController.h"
#include "world/WorldTest.h"
#include "world/locations/DecorStateBehaviour.h"
#include "world/locations/GradeBehaviour.h"
#include "world/locations/GroupLocationBehaviour.h"
#include "world/locations/LocationArchetype.h"
#include "world/money/GemsController.h"
#include "world/promotions/FastTrainingsPromotion.h"
#include "world/spots/TrainingSpotBehaviour.h"

namespace Project {
namespace {

using testing::Contains;
using enum LocationType;
using Status = LocationAvailabilityStatus;

class LocationTest : public WorldTest {
protected:
    // For group locations only, since the result of the cast is used at once.
    static GroupTrainingState StateOf(const LocationInstance& group) {
        return group.LocationBehaviour().As<GroupLocationBehaviour>()->TrainingState();
    }
    bool WaitForPayment() {
        // Emptying the wallet first makes sure that the coins seen next are a new payment. Callers
        // can therefore compare the balance with an exact sum, but lose what they had.
        SetCoins(0);
        return game->WaitUntil([] { return Wallet().MoneyLeft() > 0; }, 60);
    }
};

TEST_F(LocationTest, OpeningOneUnblocksTheNext) {
    EXPECT_EQ(Location(_03_Galley).Status(), Status::BlockedByLocation);
    EXPECT_EQ(Locations().NextLocationCost.Value(), Location(_02_Weightlifting).Archetype()->PurchaseCost());

    Location(_02_Weightlifting).Open();
    EXPECT_EQ(Location(_03_Galley).Status(), Status::Available);
    EXPECT_EQ(Locations().NextLocationCost.Value(), Location(_03_Galley).Archetype()->PurchaseCost());

    // The fourth opens before the third on purpose: the list of opened locations must still be in
    // order, and the mask must have its first four bits set.
    Location(_04_Archery).Open();
    Location(_03_Galley).Open();
    EXPECT_EQ(Locations().OpenedLocationsMask(), 0b1111);
    EXPECT_TRUE(std::ranges::is_sorted(Locations().OpenedLocations, {}, &LocationInstance::LocationType));
    EXPECT_EQ(Location(_05_Workout).Status(), Status::BlockedByCity);
    // With nothing left for sale in this city, the cost of the next location rises to the
    // Vigintillions grade, out of reach of ordinary balances.
    EXPECT_EQ(Locations().NextLocationCost.Value().grade, NumberGrade::Vigintillions);
}

TEST_F(LocationTest, ALocationWhoseBlockerIsOpenAlreadyIsForSale) {
    auto& availability = *Location(_03_Galley).GetEntity().Require<LocationAvailabilityComponent>();
    // The running location is open already and will not announce its opening again, so loading
    // must compare the blocker's present state.
    availability.blockingLocation = _01_Running;
    Reload(1);
    EXPECT_EQ(Location(_03_Galley).Status(), Status::Available);
}

TEST_F(LocationTest, PurchasesAreRefusedBeforeAnyMoneyMoves) {
    SetCoins(Running().UpgradeCost.Value() * 0.99f);
    EXPECT_FALSE(Running().UpgradeLevel());

    // One level short but with the full price in hand, so the level alone causes the refusal and
    // the coins must stay untouched.
    RaiseTo(Running(), Running().EquipGrade.Value().nextRequiredLevel - 1);
    const BigNumber spotsCost = Running().EquipGrade.Value().nextUpgradeCost;
    SetCoins(spotsCost);
    EXPECT_FALSE(Running().UpgradeTrainingSpots());
    EXPECT_EQ(Wallet().MoneyLeft(), spotsCost);

    // Puts a level far past the end into the saved state. Loading has to bring it down to the
    // final level, from which no upgrade is possible even for the rich.
    Running().GetEntity().Require<InstanceStateComponent>()->level = 100'000;
    Reload(1);
    BeRich();
    EXPECT_EQ(Running().Level.Value(), Running().CurrentGrade.Value().finalLevel);
    EXPECT_FALSE(Running().UpgradeLevel());
}

TEST_F(LocationTest, CoachAndResearchAreBoughtOnceWithGems) {
    LocationArchetype& archetype = *Running().Archetype();
    const float duration = Running().TrainingDuration();
    const BigNumber price = Running().Price.Value();

    // Brings the balance to one gem below the price, whatever it was before.
    Game::GemsController().AddGems(archetype.Settings().coachCost - 1 - Game::GemsController().GemsLeft());
    EXPECT_FALSE(archetype.BuyCoach());
    Game::GemsController().AddGems(5000);
    EXPECT_TRUE(archetype.BuyCoach());
    EXPECT_FALSE(archetype.BuyCoach());
    EXPECT_EQ(Running().TrainingDuration(), duration / 2);

    int tiers = 0;
    while (archetype.UpgradeResearch()) ++tiers;
    // The first grade is the one a location starts with, so 4 grades would allow 3 purchases. The
    // last factor applies to the original price and is not multiplied with the earlier ones.
    EXPECT_EQ(tiers + 1, std::ssize(archetype.Settings().researchGrades));
    EXPECT_EQ(Running().Price.Value(), price * archetype.Settings().researchGrades.back().priceFactor);
}

TEST_F(LocationTest, EachGuestPaysOnceAndTheQueueTakesTheSpotsInTurn) {
    SetCoins(0);
    SpawnInGym(Running().CurrentSpotsAmount() + 3);
    EXPECT_EQ(Running().QueueLength(), 3);

    ASSERT_TRUE(game->WaitUntil([] { return GuestsAlive() == 0; }, 300));
    // Those who queued pay as well, and nobody pays twice: the spots plus 3, times the price.
    EXPECT_EQ(Wallet().MoneyLeft(), Running().Price.Value() * static_cast<float>(Running().CurrentSpotsAmount() + 3));
    EXPECT_EQ(OccupiedSpots(Running()), 0);
}

TEST_F(LocationTest, ANewSpotTakesTheFirstWhoStillWaits) {
    const int spots = Running().CurrentSpotsAmount();
    RaiseTo(Running(), Running().EquipGrade.Value().nextRequiredLevel);
    const auto guests = SpawnInGym(spots + 3);

    // This guest is the first in the queue. The new spot, whose index equals the old number of
    // spots, must skip the one who left and go to the next.
    guests[spots]->Disable();
    ASSERT_TRUE(Running().UpgradeTrainingSpots());
    EXPECT_EQ(SpotsOf(Running())[spots]->agent.Get(), guests[spots + 1].get());

    // A guest who is cancelled on the way gives the spot to the next.
    guests[0]->Disable();
    EXPECT_EQ(Running().QueueLength(), 0);
    // Of spots + 3 guests two were disabled, which leaves spots + 1, unless there are fewer spots
    // than that.
    EXPECT_EQ(OccupiedSpots(Running()), std::min(spots + 1, Running().CurrentSpotsAmount()));
}

TEST_F(LocationTest, ANewLookSendsEveryVisitorOnAndTheQueueOntoItsSpots) {
    // Level 24 is the last with the old look; one more level replaces it.
    RaiseTo(Running(), 24);
    const auto oldLook = Running().LocationBehaviour()->CurrentGrade();
    SpawnInGym(1);
    ASSERT_TRUE(WaitForPayment());
    SpawnInGym(Running().CurrentSpotsAmount());
    // The guest who has paid still holds a spot, so as many newcomers as there are spots leave one
    // of them in the queue.
    ASSERT_EQ(Running().QueueLength(), 1);

    RaiseTo(Running(), 25);
    // Fast trainings begin before the steps in which the change of look completes, so both have to
    // work together.
    Running().LocationBehaviour()->OnFastTrainingsStarted();
    game->Step(3);
    EXPECT_FALSE(oldLook);
    // Those on the old spots are sent on, not moved over, so the guest from the queue is the only
    // one on the new look.
    EXPECT_EQ(OccupiedSpots(Running()), 1);
    EXPECT_THAT(TakeDesignEvents(), Contains("City01:Location01:Grade0025"));
    EXPECT_TRUE(game->WaitUntil([] { return GuestsAlive() == 0; }, 300));
}

TEST_F(LocationTest, AGroupStartsOnlyWhenEverySpotHasAReadyGuest) {
    OpenUpTo(_03_Galley);
    LocationInstance& galley = Location(_03_Galley);

    SpawnWalkIns(galley.CurrentSpotsAmount() - 1);
    // Waits long enough for the guests to reach their spots and shows that a group one short does
    // not start.
    game->Wait(90);
    EXPECT_EQ(StateOf(galley), GroupTrainingState::Available);
    ASSERT_EQ(OccupiedSpots(galley), galley.CurrentSpotsAmount() - 1);

    SpawnWalkIns(1);
    ASSERT_TRUE(game->WaitUntil([&] { return StateOf(galley) == GroupTrainingState::Awaiting; }, 90));

    // One who was ready leaves, so the last to come must not start alone.
    dynamic_cast<Guest&>(*SpotsOf(galley)[0]->agent).Disable();
    // The last guest had made the group complete. With a spot empty again, the group must fall
    // back to Available and wait for a newcomer.
    game->Wait(30);
    EXPECT_EQ(StateOf(galley), GroupTrainingState::Available);

    SpawnWalkIns(1);
    ASSERT_TRUE(game->WaitUntil([&] { return StateOf(galley) == GroupTrainingState::Awaiting; }, 90));
    ASSERT_TRUE(WaitForPayment());
    // The whole group pays at the same moment, so the first coins seen are already the full sum.
    EXPECT_EQ(Wallet().MoneyLeft(), galley.Price.Value() * static_cast<float>(galley.CurrentSpotsAmount()));
    game->Wait(galley.TrainingDuration() + 1);
    EXPECT_EQ(StateOf(galley), GroupTrainingState::Available);
    EXPECT_EQ(OccupiedSpots(galley), 0);
}

TEST_F(LocationTest, TheShortestQueueIsAmongTheLocationsThatHaveQueues) {
    OpenUpTo(_03_Galley);
    LocationInstance& weights = Location(_02_Weightlifting);
    // The galley has no queue, full or not: the others' being full is what the earnings screen must tell.
    SpawnInGym(20);
    // Both queues must have guests in them first, or a 0 taken from the galley would pass as the
    // right answer.
    ASSERT_GT(std::min(Running().QueueLength(), weights.QueueLength()), 0);
    EXPECT_EQ(Locations().MaxQueueLength(), std::min(Running().QueueLength(), weights.QueueLength()));
}

TEST_F(LocationTest, RacersMountAndRideAndANewLookPutsAWaitingOneDown) {
    LocationInstance& races = Location(_10_HorseRacing);
    races.Open();
    RaiseTo(races, 24);
    // Looks the agent up at each call, because a spot may be empty or have changed hands since.
    const auto mountedAt = [&](int spot) {
        const AgentRef agent = SpotsOf(races)[spot]->agent;
        return agent && agent->MountBehaviour()->IsMounted();
    };

    SpawnWalkIns(races.CurrentSpotsAmount());
    ASSERT_TRUE(game->WaitUntil([&] { return StateOf(races) == GroupTrainingState::InProgress; }, 150));
    EXPECT_TRUE(mountedAt(0));
    ASSERT_TRUE(game->WaitUntil([&] { return OccupiedSpots(races) == 0; }, races.TrainingDuration() + 1));

    // A single racer cannot fill the race, so he mounts and waits in the saddle.
    SpawnWalkIns(1);
    ASSERT_TRUE(game->WaitUntil([&] { return mountedAt(0); }, 150));
    // Kept apart from the spot, which goes away with the old look.
    const auto rider = SpotsOf(races)[0]->agent->MountBehaviour();
    const auto horses = Game::City().GuestsRoot()->GetAllInChildren<SimpleHorseController>().size();
    RaiseTo(races, 25);
    EXPECT_FALSE(rider->IsMounted());
    EXPECT_TRUE(game->WaitUntil([] { return GuestsAlive() == 0; }, 300));
    // Getting down must neither lose a horse nor leave an extra one behind.
    EXPECT_EQ(Game::City().GuestsRoot()->GetAllInChildren<SimpleHorseController>().size(), horses);
}

TEST_F(LocationTest, ShowHorsesRoamUntilTheirDecorGoes) {
    Use<Content>().AddText("Paddock.json", R"({
        "RacingDecorStateBehaviour": { "roamings": [{ "paths": ["There", "Back"] }], "assets": ["Horse1"] },
        "children": [{ "name": "There", "SplinePath": { "points": [[0, 0, 0], [20, 0, 0]] } },
                     { "name": "Back", "SplinePath": { "points": [[20, 0, 0], [0, 0, 9]] } }] })");
    const auto decor = Instantiate(TemplateRef{"Paddock"});
    game->Step(3);
    const auto horse = Game::City().GuestsRoot()->GetAllInChildren<SimpleHorseController>().back();

    // The first path ends at (20, 0, 0) and the second at (0, 0, 9). Reaching the first end again
    // shows that the roaming starts over.
    for (const Vec3 stop : {Vec3(20, 0, 0), Vec3(0, 0, 9), Vec3(20, 0, 0)}) {
        ASSERT_TRUE(game->WaitUntil([&] { return glm::distance(horse->Object().Position(), stop) < 0.1f; }, 15));
    }
    // The horse lives under the root of the guests and not under the decor, so unloading has to
    // remove it explicitly.
    decor->Get<DecorStateBehaviour>()->Unload();
    game->Step(2);
    EXPECT_FALSE(horse);
}

TEST_F(LocationTest, ALongQueueBringsFastTrainings) {
    auto& promotion = *Game::City().FastTrainingsPromotion();
    const auto& settings = *Game::City().GetEntity().Require<FastTrainingsSettings>();
    // Fills the spots and leaves the queue one guest below the minimum, so there must be no offer
    // yet.
    SpawnInGym(Running().CurrentSpotsAmount() + settings.minQueueLength - 1);
    game->Wait(5.4);
    EXPECT_EQ(promotion.State.Value(), PromotionState::NotAvailable);

    SpawnInGym(3);
    game->Wait(5.4);
    ASSERT_EQ(promotion.State.Value(), PromotionState::Available);
    EXPECT_EQ(promotion.TriggeredLocation(), _01_Running);

    ASSERT_TRUE(WaitForPayment());
    game->Wait(1);
    // Guests are in training and have paid by now. The reward hurries them, which shortens the
    // queue at once, but must not charge them again.
    const int queue = Running().QueueLength();
    const BigNumber coins = Wallet().MoneyLeft();
    promotion.OnReward();
    EXPECT_LT(Running().QueueLength(), queue);
    EXPECT_EQ(Wallet().MoneyLeft(), coins);
    EXPECT_EQ(Running().ActualTrainingDuration(), 1);

    // Once the boost is over, trainings take their usual time again, and the cooldown has to pass
    // before the promotion is back at its start.
    game->Wait(settings.duration + 0.1);
    EXPECT_EQ(promotion.State.Value(), PromotionState::Cooldown);
    EXPECT_EQ(Running().ActualTrainingDuration(), Running().TrainingDuration());
    game->Wait(settings.cooldown);
    EXPECT_EQ(promotion.State.Value(), PromotionState::NotAvailable);
}

} // namespace
} // namespace Project
