/*
 * Sends guests through their whole visit in a running game and checks the states they pass, what
 * they pay and what they give back. The fixture silences the generator, and each test then spawns
 * its own guests, follows them until their entities are destroyed, and looks for stalls, lockers,
 * horses or log messages left over. A second fixture skips the arrival and starts guests at the
 * point where they choose a location. The log is shared by the helpers and tests, so expected
 * messages have to be taken before the final check for traces.
 */
#include "visitors/guests/Guest.h"

#include "app/Game.h"
#include "app/session/GameState.h"
#include "core/states/SequenceSSM.h"
#include "engine/content/Cloning.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "game/GameTest.h"
#include "visitors/guests/GuestBrains.h"
#include "visitors/guests/GuestGenerator.h"
#include "visitors/guests/Routes.h"
#include "visitors/riders/MountBehaviour.h"
#include "visitors/riders/SimpleHorseController.h"
#include "visitors/riders/Stable.h"
#include "visitors/riders/StableBehaviour.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/entrances/EntranceZone.h"
#include "world/locations/LocationBehaviour.h"
#include "world/locations/LocationInstance.h"
#include "world/lockers/LockersRoom.h"
#include "world/marketing/Marketing.h"
#include "world/money/MoneyController.h"

namespace Project {
namespace {

using enum GuestState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A city to which only the guests of the test come.
class GuestTest : public Testing::GameTest {
protected:
    GuestTest() {
        options.fps = 10;
        LaunchIntoGame();
        // The generator stops before the present guests are disabled, or new ones could come in
        // while the old ones go.
        Generator().StopGenerator();
        for (const auto& guest : Guests()) guest->Disable();
        game->Step(2);
    }

    static GuestGenerator& Generator() { return Game::GuestGenerator(); }
    static std::vector<std::shared_ptr<Guest>> Guests() { return Game::GameState().Temp().MainControllers<Guest>(); }
    static int StallsTaken() { return Game::Stable().StableBehaviour()->StallsOccupied.Value(); }
    static double Coins() { return Game::MoneyController().Money.Value().ToDouble(); }

    // Starts a guest on a visit of the test's choosing: the visit is a pointer to one of Guest's
    // methods, called right after Initialize. Without a route the guest gets a random entrance
    // route.
    static std::shared_ptr<Guest> Spawn(const std::string& blueprint, void (Guest::*visit)(), Handle<Route> way = {}) {
        if (!way) way = Generator().GuestGeneratorBehaviour()->RandomEnterRoute();
        const auto guest = Generator().SpawnGuest({{blueprint}}, {way});
        guest->Initialize();
        std::invoke(visit, *guest);
        return guest;
    }

    /// Waits for the guest to leave, and gives the states that it went through.
    std::vector<GuestState> Follow(const std::shared_ptr<Guest>& guest, const std::function<void()>& watch = {}) {
        std::vector<GuestState> states;
        const auto hasLeft = [&] {
            // A state is noted only when it differs from the last one, so a long stay gives one
            // entry. One that begins and ends between two checks is missed.
            if (states.empty() || states.back() != guest->guestState) states.push_back(guest->guestState);
            // The guest has no transform before its body is there or after it is gone, so watchers
            // may use it without checking.
            if (watch && guest->Transform()) watch();
            return guest->GetEntity().IsDestroyed();
        };
        EXPECT_TRUE(game->WaitUntil(hasLeft, 400));
        game->Step(2);
        return states;
    }

    void ExpectNoTraceOfGuests() {
        EXPECT_THAT(Guests(), IsEmpty());
        EXPECT_THAT(Game::City().GuestsRoot()->GetAllInChildren<MountBehaviour>(), IsEmpty());
        // The patron's horse comes and goes by itself.
        for (const auto& horse : FindAllInScene<SimpleHorseController>()) EXPECT_EQ(horse->Object().Name(), "Pegasus");
        EXPECT_EQ(StallsTaken(), 0);
        // Fails on messages that a test expected but did not take out of the log beforehand.
        EXPECT_THAT(log.Take(), IsEmpty());
    }
};

TEST_F(GuestTest, AWalkInPaysChangesTrainsChangesBackAndLeaves) {
    const double coins = Coins();
    const auto guest = Generator().SpawnWalkIn();
    std::vector<bool> inStreetClothes;
    const auto states = Follow(guest, [&] {
        const bool street = guest->Transform()->Find("Street")->IsActiveSelf();
        if (inStreetClothes.empty() || inStreetClothes.back() != street) inStreetClothes.push_back(street);
    });
    EXPECT_THAT(states, ElementsAre(Arriving, Entering, InLockersRoom, Training));
    // Street clothes are on at arrival, off for training and on again for the way out; the list
    // grows only when the value flips.
    EXPECT_THAT(inStreetClothes, ElementsAre(true, false, true));
    // Strictly more than the entrance fee, so the guest must also have paid for something inside.
    EXPECT_GT(Coins(), coins + Game::EntranceZone().EntranceFee().ToDouble());
    EXPECT_EQ(Game::LockersRoom().OccupiedLockers.Value(), 0);
    ExpectNoTraceOfGuests();
}

TEST_F(GuestTest, ARiderParksPaysDoubleAndRidesOffWhileOneWithoutAStallWalks) {
    const auto rider = Generator().SpawnRider();
    const auto walker = Generator().SpawnRider();
    game->Step(3);
    // The rider spawned first gets the stall, and the second is told that the stalls are taken and
    // goes on foot.
    EXPECT_THAT(log.Take(), ElementsAre("Все стойла заняты, гость пойдет пешком"));
    EXPECT_EQ(rider->PriceFactor(), 2);
    EXPECT_EQ(walker->PriceFactor(), 1);

    std::vector<bool> mounted;
    const auto states = Follow(rider, [&] {
        const bool now = rider->MountBehaviour()->IsMounted();
        if (mounted.empty() || mounted.back() != now) mounted.push_back(now);
        // Whenever the rider is off its horse, the stall has to be held for it.
        EXPECT_TRUE(now || StallsTaken() == 1);
    });
    EXPECT_THAT(states, ElementsAre(Arriving, Entering, Training));
    EXPECT_THAT(mounted, ElementsAre(true, false, true));
    Follow(walker);
    EXPECT_THAT(log.Take(), ElementsAre("Гость нигде не припарковался, уйдет пешком"));
    ExpectNoTraceOfGuests();
}

TEST_F(GuestTest, ThoseWhoFindTheGatesFullLeaveWithoutPaying) {
    for (int i = 0; i < 30; ++i) Generator().SpawnWalkIn();
    game->Wait(15);
    // Of 30 walk-ins, nine get as far as entering; the other 21 are gone ten seconds later, as the
    // next count shows.
    EXPECT_EQ(std::ranges::count(Guests(), Entering, &Guest::guestState), 9);
    game->Wait(10);
    EXPECT_EQ(Guests().size(), 9u);

    const auto rider = Generator().SpawnRider();
    // Called at each check while the rider has a body, this adds one walk-in at a time up to 60
    // guests, so the gates are still full when the rider gets there.
    const auto crowdTheGates = [] {
        if (Guests().size() < 60) Generator().SpawnWalkIn();
    };
    EXPECT_THAT(Follow(rider, crowdTheGates), ElementsAre(Arriving));
    // The rider was turned away before entering, so the stall kept for it has to be free again.
    EXPECT_EQ(StallsTaken(), 0);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(GuestTest, AGuestCanBeCancelledAtAnyMomentOfItsArrival) {
    // At 10 frames a second these cuts fall between the very first moment, before a single frame
    // has run, and 15 seconds into the visit.
    for (const int frames : {0, 1, 2, 10, 40, 70, 150}) {
        SCOPED_TRACE(frames);
        const auto rider = Generator().SpawnRider();
        game->Step(frames);
        rider->Disable();
        game->Step(3);
        // Checked within the loop, because a stall or horse left by one round would spoil the
        // next.
        ExpectNoTraceOfGuests();
    }
}

TEST_F(GuestTest, ABodyOrAHorseThatFailsToLoadEndsTheVisitAndFreesTheStall) {
    // "Broken" is an asset with a key that nothing knows. Each of the two blueprints is Horseman1
    // with one part swapped for it: the body in "Bodiless", the horse in "Horseless".
    Use<Content>().AddText("Faulty.json", R"({ "assets": { "Broken": { "unknown": 1 },
        "Bodiless": { "use": "Horseman1", "AddressableAssetComponent": "Broken" },
        "Horseless": { "use": "Horseman1", "HorsesComponent": { "assets": ["Broken"] } } } })");
    for (const char* blueprint : {"Bodiless", "Horseless"}) {
        Follow(Spawn(blueprint, &Guest::RunRiderBehaviour));
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Broken")));
        ExpectNoTraceOfGuests();
    }
}

TEST_F(GuestTest, AGhostComesOffTheMeshAlongASplineAndNeedsNoLocker) {
    Use<Content>().AddText("Gangway.json", R"({ "SplineRoute": { "spline": "." },
        "BezierSplineV2": { "points": [[0, 3, -96], [0, 2, -84], [0, 1, -72], [0, 0, -60]] } })");
    const auto ghost =
        Spawn("GalleyGuest1", &Guest::RunGhostBehaviour, Instantiate(TemplateRef{"Gangway"})->Get<Route>());
    game->Wait(3);
    // The control points are evenly spaced from z = -96 to z = -60, so -78 is the middle of the
    // spline, which the ghost reaches after three seconds.
    EXPECT_NEAR(ghost->Transform()->Position().z, -78, 1.3f);
    EXPECT_THAT(Follow(ghost), ElementsAre(Arriving, Entering, Training));
    ExpectNoTraceOfGuests();
}

TEST_F(GuestTest, WalkInsFollowTheFlowAndALoadedCityStartsWithGuestsInTraining) {
    const float flow = Game::Marketing().PedestriansFlow.Value();
    // Counts guests that use the lockers room.
    const auto walkIns = [] { return std::ranges::count(Guests(), false, &Guest::ignoreLockersRoom); };
    // However long the update, it brings one guest and does not catch up on the others.
    Generator().OnUpdate(600);
    EXPECT_EQ(walkIns(), 1);
    Generator().OnUpdate(31 / flow);
    EXPECT_EQ(walkIns(), 1);
    // A wait of 31 / flow was too short for the old flow but is enough for twice the flow. The
    // next guest therefore comes on an update of no time at all, which shows that the wait already
    // served still counts.
    Game::Marketing().PedestriansFlow.Set(2 * flow);
    Generator().OnUpdate(0);
    EXPECT_EQ(walkIns(), 2);
    Game::Marketing().PedestriansFlow.Set(0);
    // With a flow of 0 nobody comes, even after a long update.
    Generator().OnUpdate(600);
    EXPECT_EQ(walkIns(), 2);

    game->Quit();
    LaunchIntoGame();
    // Uses the flow read at the start, not the 0 set above. The cast drops the fraction, so a flow
    // of 5 would mean two guests, each holding a locker.
    EXPECT_EQ(std::ranges::count(Guests(), Training, &Guest::guestState), static_cast<int>(flow / 2));
    EXPECT_EQ(Game::LockersRoom().OccupiedLockers.Value(), static_cast<int>(flow / 2));
}

TEST_F(GuestTest, AGuestFollowsItsOwnTourAndOneFoundTrainingLeavesGroupsAlone) {
    using enum LocationType;
    for (const LocationType type : {_02_Weightlifting, _03_Galley, _04_Archery}) {
        Game::City().LocationsController()->GetLocationInstance(type)->Open();
    }
    game->Wait(1);

    const auto guest = Generator().SpawnInGym();
    std::vector<LocationType> visited;
    // The galley counts as known from the start and so cannot get into the list of visits. The
    // comparison below then holds only if the guest's own tour has no galley either.
    std::int32_t known = ToFlag(_03_Galley);
    Follow(guest, [&] {
        for (const LocationType type : EnumValues<LocationType>()) {
            // Picks out the flags that are new since the last check; two that appear together
            // would be listed in enum order.
            if (guest->visitedLocations & ~known & ToFlag(type)) visited.push_back(type);
        }
        known |= guest->visitedLocations;
    });
    std::vector<LocationType> tour;
    // Closed locations are left out of the guest's order, since it passes them by.
    std::ranges::copy_if(*guest->individualVisitOrder, std::back_inserter(tour),
                         [](LocationType type) { return Game::City().LocationsController()->IsOpened(type); });
    EXPECT_EQ(visited, tour);

    const auto walkIn = Generator().SpawnWalkIn();
    ASSERT_TRUE(game->WaitUntil([&] { return walkIn->visitedLocations != 0; }, 100));
    // A walk-in, unlike the guest found training, makes for the galley first.
    EXPECT_EQ(walkIn->visitedLocations, ToFlag(_03_Galley));
}

/// Guests whose visits start at their decisions, on a tour of the test's choosing.
class GuestDecisionsTest : public GuestTest {
protected:
    using enum LocationType;

    static LocationInstance& Location(LocationType type) {
        return *Game::City().LocationsController()->GetLocationInstance(type);
    }

    void Open(std::initializer_list<LocationType> types) {
        for (const LocationType type : types) Location(type).Open();
        game->Step(3);
    }

    /// The mask of the location that a new guest makes for; 0 if none takes it.
    std::int32_t FirstChoice() {
        const auto guest = Spawn("WalkIn1", &Guest::RunRegularBehaviour);
        game->Step();
        guest->individualVisitOrder = {_01_Running,  _02_Weightlifting, _04_Archery, _05_Workout,
                                       _06_Fighting, _08_WeightExtreme, _09_Thermae};
        // This takes the mover over, and the guest's own visit waits for ever.
        SequenceSSM::CreateAndRun({State<GuestBrains>(*guest)});
        return guest->visitedLocations;
    }
};

TEST_F(GuestDecisionsTest, LongQueuesAreSkippedOnlyInABigComplexAndOnlySoOften) {
    const int maxQueue = Game::City().Settings().maxQueue;
    // With Running these make four opened locations, too few for queues to be skipped. Guests
    // therefore keep choosing Running until its queue is maxQueue + 2 long; with a limit of 3,
    // that is 5.
    Open({_02_Weightlifting, _04_Archery, _05_Workout});
    while (Location(_01_Running).QueueLength() <= maxQueue + 1) ASSERT_EQ(FirstChoice(), ToFlag(_01_Running));

    // With five opened, a guest passes over two queues and joins the third however long it is.
    Open({_06_Fighting});
    while (Location(_02_Weightlifting).QueueLength() <= maxQueue) ASSERT_EQ(FirstChoice(), ToFlag(_02_Weightlifting));
    while (Location(_04_Archery).QueueLength() <= maxQueue + 1) ASSERT_EQ(FirstChoice(), ToFlag(_04_Archery));
}

TEST_F(GuestDecisionsTest, AGuestWhomNothingCanTakeComplainsAtALocationAndLeaves) {
    // These guests take up the places, so that nothing is left for the one that is followed.
    for (int i = 0; i < 30; ++i) Generator().SpawnInGym();
    const auto guest = Generator().SpawnInGym();
    const Vec3 place = Location(_01_Running).LocationBehaviour()->heroWaitingPosition->Position();
    bool wentThere = false;
    // Keeps the fact that the guest once came within 1 of the waiting place, as it walks away
    // again later.
    Follow(guest, [&] { wentThere |= glm::distance(guest->Transform()->Position(), place) < 1; });
    EXPECT_TRUE(wentThere);
    EXPECT_EQ(guest->visitedLocations, 0);
}

TEST_F(GuestTest, AGuestWhoseVisitIsCutShortGivesItsLockerBack) {
    const auto guest = Generator().SpawnInGym();
    game->Step(3);
    // An index of 0 or more means that the guest holds a locker; without one the rest would prove
    // nothing.
    ASSERT_GE(guest->lockerIndex, 0);
    EXPECT_EQ(Game::LockersRoom().OccupiedLockers.Value(), 1);

    guest->Disable();
    game->Step(2);
    EXPECT_EQ(Game::LockersRoom().OccupiedLockers.Value(), 0);
}

} // namespace
} // namespace Project
