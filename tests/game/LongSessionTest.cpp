/*
 * Runs a city for a long stretch of game time with upgrades, offers and reloads, and checks that
 * guests keep leaving and that nothing stays taken after them. The first test compares the
 * counters of lockers, stalls and gates with the guests who remain. The second repeats the same
 * round of play and reload and compares the number of objects under the realm.
 */
#include "app/session/GameState.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/GuestGenerator.h"
#include "visitors/riders/Stable.h"
#include "visitors/riders/StableBehaviour.h"
#include "world/WorldTest.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"
#include "world/lockers/LockersRoom.h"
#include "world/marketing/Marketing.h"
#include "world/promotions/FastTrainingsPromotion.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

class LongSessionTest : public WorldTest {
protected:
    /// Buys a little of everything, so that looks change and spots open among the guests.
    static void Grow() {
        BeRich();
        for (const auto& location : Locations().OpenedLocations) {
            location->UpgradeLevel();
            location->UpgradeTrainingSpots();
        }
        for (const auto& gate : Game::EntranceZone().Entrances()) gate->Open();
        Game::LockersRoom().Upgrade();
        // Prestige is left alone once the flow reaches 30, so the crowd does not go on growing
        // with each of the 120 calls.
        if (Game::Marketing().PedestriansFlow.Value() < 30) Game::Marketing().UpgradeBrandPrestige();
    }

    static void TakeOffer(IRewardedPromotionSource& source) {
        if (source.State.Value() == PromotionState::Available) source.OnReward();
    }

    static double OldestGuest() {
        double oldest = 0;
        for (const auto& guest : Game::GameState().Temp().MainControllers<Guest>())
            oldest = std::max(oldest, guest->Age());
        return oldest;
    }

    /// Lets the city run empty, but for those who wait for a group that will not fill now.
    void Drain() {
        // New guests have to stop first, or the city would not run empty however long the wait.
        Game::GuestGenerator().StopGenerator();
        game->Wait(600);
        int waiting = 0;
        for (const auto& location : Locations().OpenedLocations) {
            if (location->IsGroup()) waiting += OccupiedSpots(*location);
        }
        EXPECT_EQ(GuestsAlive(), waiting);
    }
};

TEST_F(LongSessionTest, TwoHoursOfUpgradesAndReloadsLeaveNobodyStuckAndNothingTaken) {
    OpenUpTo(LocationType::_10_HorseRacing);

    for (int minute = 1; minute <= 120; ++minute) {
        game->SetFrameRate(10);
        Game::GuestGenerator().StartGenerator();
        Grow();
        TakeOffer(Game::EntranceZone());
        TakeOffer(*Game::City().FastTrainingsPromotion());
        game->Wait(60);
        // Checked each minute, so a guest who is stuck for ten minutes fails the test near the
        // time it happened.
        ASSERT_LT(OldestGuest(), 600) << "minute " << minute;

        // Lets through minutes 10, 30, 50, 70, 90 and 110, so the last ten minutes run without a
        // reload.
        if (minute % 20 != 10) continue;
        game->Away(60);
        game->WaitUntilLoaded();
    }

    Drain();
    int lockers = 0;
    int stalls = 0;
    for (const auto& guest : Game::GameState().Temp().MainControllers<Guest>()) {
        // A negative index means no locker. A locker still held for a guest who has left would
        // make the room's counter higher than this sum.
        lockers += guest->lockerIndex >= 0;
        stalls += guest->IsRider();
    }
    EXPECT_EQ(Game::LockersRoom().OccupiedLockers.Value(), lockers);
    EXPECT_EQ(Game::Stable().StableBehaviour()->StallsOccupied.Value(), stalls);
    for (const auto& gate : Game::EntranceZone().Entrances()) EXPECT_EQ(gate->TotalGuests(), 0);
}

TEST_F(LongSessionTest, ReloadsAmongTheGuestsLeaveNoObjectsBehind) {
    OpenUpTo(LocationType::_10_HorseRacing);
    const auto objectsInTheRealm = [this] {
        Game::GuestGenerator().StartGenerator();
        game->Wait(90);
        game->Away(60);
        game->WaitUntilLoaded();
        Game::GuestGenerator().StopGenerator();
        for (const auto& guest : Game::GameState().Temp().MainControllers<Guest>()) guest->Disable();
        game->Wait(5);
        return Game::Realm().GameObject()->GetAllInChildren<Behaviour>(Inactive::Include).size();
    };
    // The first round is the measure, as it includes whatever is made once and kept. Objects left
    // behind by a reload would add up over the two rounds after it.
    const auto first = objectsInTheRealm();
    objectsInTheRealm();
    EXPECT_EQ(objectsInTheRealm(), first);
}

} // namespace
} // namespace Project
