/*
 * Checks which spot around an object an agent is sent to, for spots given by child objects, by a
 * circle and by the walkable mesh. Each test builds the object from JSON and asks for the best
 * position for an agent that stands at the origin. Occupying a position ties it to an entity, and
 * it comes free when that entity ends or is released.
 */
#include "visitors/interactions/InteractionPositions.h"

#include "core/controllers/ECF.h"
#include "visitors/VisitorsTest.h"
#include "visitors/agents/NavigationUtilities.h"

namespace Project {
namespace {

using Testing::IsAt;

class InteractionPositionsTest : public Testing::VisitorsTest {
protected:
    Handle<InteractionPositions> Set(std::string_view json) { return Build(json)->Get<InteractionPositions>(); }

    Handle<SceneObject> agent = SceneObject::Create("Agent");
};

TEST_F(InteractionPositionsTest, TheNearestFreePointIsBestAndComesFreeWhenItsOccupierEnds) {
    // The seats are listed as 3, 1, 2, so going by list order instead of distance would fail at
    // once.
    const auto bench = Set(R"({ "TransformInteractionPositions": { "positions": "." },
        "children": [{ "name": "Seat #", "repeat": { "at": [[3, 0], [1, 0], [2, 0]] } }] })");
    std::vector<std::shared_ptr<NavMeshSystem>> occupiers;
    for (const float x : {1.f, 2.f, 3.f}) {
        const auto best = bench->GetBestInteractionPosition(agent);
        EXPECT_EQ(best->position.x, x);
        bench->OccupyPosition(occupiers.emplace_back(ECF::CreateWithNewEntity<NavMeshSystem>())->GetEntity(), *best);
    }
    // With every seat taken, the nearest one is given all the same.
    EXPECT_EQ(bench->GetBestInteractionPosition(agent)->position.x, 1);
    occupiers[2]->Disable();
    EXPECT_EQ(bench->GetBestInteractionPosition(agent)->position.x, 3);

    // A shift of 0.005 is too small for the positions to be worked out again, so x is still
    // exactly 3. A shift of 1 moves them, and the seats stay taken.
    bench->Object().SetPosition({0.005f, 0, 0});
    EXPECT_EQ(bench->GetBestInteractionPosition(agent)->position.x, 3);
    bench->Object().SetPosition({1, 0, 0});
    EXPECT_EQ(bench->GetBestInteractionPosition(agent)->position.x, 4);

    bench->ReleasePosition(occupiers[1]->GetEntity());
    // One occupier has ended and one was released, so a single point is still held, and the log
    // says so.
    bench->ReleaseAllPositions();
    EXPECT_THAT(log.Take(), testing::ElementsAre("Занято 1 точек"));
}

TEST_F(InteractionPositionsTest, ACircleStepsByWholeDegreesAndFacesTheAgent) {
    const auto well =
        Set(R"({ "at": [0, 0, 9], "RadiusInteractionPositions": { "radius": 2, "totalPositionsTries": 7 } })");
    // A seventh of a circle is 51.4 degrees, cut to 51, so the last of the seven points is at 6 *
    // 51 = 306.
    const float last = glm::radians(306.f);
    EXPECT_THAT(well->GetAllInteractionPositions().at(6)->position,
                IsAt(Vec3(2 * std::sin(last), 0, 9 + 2 * std::cos(last))));
    // None of the seven points is at 180 degrees; the best one is worked out towards the agent
    // instead: 9 - 2 = 7.
    EXPECT_THAT(well->GetBestInteractionPosition(agent)->position, IsAt(Vec3(0, 0, 7)));
}

TEST_F(InteractionPositionsTest, OnlyDirectionsThatMeetTheMeshGivePositions) {
    Build(R"({ "at": [20, 0, 12], "walkable": [4, 20] })");
    const auto statue = Set(R"({ "at": [20, 0, 0], "NearestOnNavMeshPositions": {} })");
    ASSERT_EQ(statue->GetAllInteractionPositions().size(), 1u);
    EXPECT_NEAR(statue->GetAllInteractionPositions()[0]->position.z, 2.9f, 0.2f);
    // The mesh has a position near the statue, but the agent stands away from that mesh and gets
    // none.
    EXPECT_FALSE(statue->GetBestInteractionPosition(agent));

    const auto bare = Build(R"({ "InteractionPositionsController": { "interactions": [] } })");
    // Having no interactions gives an empty result and one message, not a failure.
    EXPECT_FALSE(bare->Get<InteractionPositionsController>()->GetBestInteractionPosition({}, agent));
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("Нет интерактивных позиций типа Approach")));
}

} // namespace
} // namespace Project
