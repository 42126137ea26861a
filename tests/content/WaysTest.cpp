/*
 * Checks on the navigation mesh that people can get to the points they are sent to.
 * ExpectReachable walks down a hierarchy, picks out points by name and looks for a path to each
 * from the position of the plan. One test builds decors and grades onto a spare plan, another does
 * the same walk through the real cities with everything opened. The rest make sure that routes are
 * not empty and that walkers have a speed and a stopping distance.
 */
#include "engine/content/Cloning.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/SplinePath.h"
#include "visitors/guests/GuestGenerator.h"
#include "visitors/guests/Routes.h"
#include "world/WorldTest.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"
#include "world/locations/LocationBehaviour.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

/// A spare copy of the cities' plan, away from the running city, on which decors and grades are put in turn.
class WaysTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        plan = Instantiate(Load<Template>("CityPlan")->Root(), {1024, 0, 1024}, Quat(1, 0, 0, 0));
    }

    // Points are known only by their names. One named differently is skipped without an error,
    // which is why the tests also demand a minimum count.
    static bool IsWalkedTo(const SceneObject& object) {
        const std::string& name = object.Name();
        return name.starts_with("Point ") || name.starts_with("Place ") || name.ends_with("east exit") ||
               name == "Approach" || name == "Inside" || name == "Dismount" || name == "Waiting place" ||
               name == "Heroes' door";
    }

    /// Returns how many points it looked at.
    int ExpectReachable(const SceneObject& object) const {
        int points = 0;
        // Leaves out the whole branch below, not just this object.
        if (object.Name() == "Close-up") return 0;
        if (IsWalkedTo(object)) {
            ++points;
            // Paths start at the plan, so it must point to the city under test before this is
            // called.
            const NavMeshPath path = Use<NavMesh>().FindPath(plan->Position(), object.Position());
            EXPECT_EQ(path.status, PathStatus::Complete) << object.Path();
            // A complete path alone does not show how near the mesh comes to the point, so the
            // mesh must also lie within the tolerance.
            EXPECT_TRUE(Use<NavMesh>().NearestPoint(object.Position(), Tolerance)) << object.Path();
        }
        for (const auto& child : object.Children()) points += ExpectReachable(*child);
        return points;
    }

    /// An agent that stops this near to a point looks as if it stood on it.
    static constexpr float Tolerance = 0.6f;
    Handle<SceneObject> plan;
};

TEST_F(WaysTest, EveryPointThatIsWalkedToCanBeReachedWhateverIsBuilt) {
    EXPECT_GT(ExpectReachable(*plan), 100);

    for (const auto& site : plan->GetAllInChildren<LocationBehaviour>()) {
        SceneObject& place = site->Object();
        Instantiate(TemplateRef{place.Name() + "Decor"}, &place);
        // Tiers are tried from 1 until a name is missing: a place called "Arena" would use
        // "ArenaGrade1", "ArenaGrade2" and so on. A gap in the numbers ends the search early.
        for (int tier = 1; Use<Content>().Has(fmt::format("{}Grade{}", place.Name(), tier)); ++tier) {
            const auto grade = Instantiate(TemplateRef{fmt::format("{}Grade{}", place.Name(), tier)}, &place);
            EXPECT_GT(ExpectReachable(place), 2);
            // The grade is switched off and taken out of the place before the next is built, so
            // that two grades never stand together and its points are not walked again. The decor
            // stays for all of them.
            grade->SetActive(false);
            grade->SetParent(nullptr);
        }
    }

    // Each decor of the lockers room comes with two more sections.
    const auto room = plan->Find("Lockers room");
    for (int row = 1; row <= 4; ++row) {
        // Row 1 fills sections 1 and 2, row 4 sections 7 and 8. Sections stay from row to row, so
        // the expected count grows: after row 3 it must exceed 144.
        for (const int section : {2 * row - 1, 2 * row}) {
            Instantiate(TemplateRef{"Lockers24"}, room->Find(fmt::format("Section {}", section)));
        }
        const auto decor = Instantiate(TemplateRef{fmt::format("LockersDecor{}", row)}, room);
        EXPECT_GT(ExpectReachable(*room), 48 * row);
        // Only one decor is active at a time, while the sections remain.
        decor->SetActive(false);
    }
}

TEST_F(WaysTest, NoCitysSceneryStandsInTheWay) {
    // The spare plan is not needed here; the member is pointed at each real city in turn.
    plan->Destroy();
    for (;; Relocate()) {
        // A closed gate fences its own queue off.
        BeRich();
        for (const auto& gate : Game::EntranceZone().Entrances()) gate->Open();
        OpenUpTo(LocationType::_10_HorseRacing);
        plan = Game::City().GameObject();
        EXPECT_GT(ExpectReachable(*plan), 100);
        // As the loop relocates between rounds, it has to end before a move from the last city.
        if (HasFatalFailure() || !Game::Realm().NextCityExists()) break;
    }
}

TEST_F(WaysTest, NoRouteOrListOfWaysIsEmpty) {
    for (const auto& route : plan->GetAllInChildren<WaypointsRoute>()) {
        EXPECT_FALSE(route->waypoints.empty()) << route->Object().Path();
    }
    for (const auto& exits : plan->GetAllInChildren<ExitRoutesBehaviour>()) {
        EXPECT_TRUE(exits->GetRandomExitRoute()) << exits->Object().Path();
    }
    const auto generator = plan->GetInChildren<GuestGeneratorBehaviour>();
    // Both must exist, since a guest needs a place to appear and a route to follow.
    EXPECT_TRUE(generator->RandomEnterRoute() && generator->RandomSpawnTransform());
    // A rider's path must have a length, as one of zero length would lead nowhere.
    EXPECT_GT(generator->RandomRiderEnterRoute()->Length(), 0);
    EXPECT_GT(generator->RandomRiderExitRoute()->Length(), 0);
}

TEST_F(WaysTest, EveryWalkerCanMoveAndArrive) {
    int walkers = 0;
    for (const std::string& id : Use<Content>().IdsOfType("Template")) {
        for (const auto& agent : Load<Template>(id)->Root().GetAll<NavMeshAgent>()) {
            ++walkers;
            // Without speed an agent would stay where it is, and with a stopping distance of 0 it
            // would have to hit its target exactly.
            EXPECT_TRUE(agent->speed > 0 && agent->stoppingDistance > 0) << id;
        }
    }
    EXPECT_GT(walkers, 0);
}

} // namespace
} // namespace Project
