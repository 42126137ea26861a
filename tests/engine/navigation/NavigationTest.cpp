/*
 * Checks path finding, the agents that walk the paths, and spline paths, against a small town laid
 * out in JSON. The fixture builds the town afresh for each test, so a test may switch off, block
 * or destroy parts of it. Expected distances follow from the layout: the first street stands at x
 * 0 and is 12 wide, so its paving reaches from -6 to 6.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/SplinePath.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class NavigationTest : public Testing::EngineTest {
protected:
    Handle<NavMeshAgent> AgentAt(Vec3 position) {
        const auto body = SceneObject::Create("Agent");
        body->SetPosition(position);
        return body->Add<NavMeshAgent>();
    }

    // Starts at the second corner, so a path with one corner or none measures 0.
    static float Length(const NavMeshPath& path) {
        float length = 0;
        for (size_t i = 1; i < path.corners.size(); ++i) length += glm::distance(path.corners[i - 1], path.corners[i]);
        return length;
    }

    // Two streets that meet at a right angle, with a fountain on one, a terrace on the other, and an island.
    Handle<SceneObject> town = Build(R"({ "children": [
        { "at": [0, 0, -40], "walkable": [12, 92] },
        { "at": [40, 0, 0], "walkable": [92, 12] },
        { "at": [80, 0.5, 0], "walkable": [12, 12] },
        { "name": "Fountain", "at": [0, 0, -40], "obstacle": 3 },
        { "at": [60, 0, -60], "walkable": [[0, 0], [20, 0], [0, 20]] } ] })");
    NavMesh& mesh = Use<NavMesh>();
    const Vec3 south{0, 0, -80}, east{80, 0, 0};
};

TEST_F(NavigationTest, ACrowdKeepsToThePavingSpreadsOutAndArrivesOnTime) {
    std::vector<Handle<NavMeshAgent>> agents;
    for (int i = 0; i < 20; ++i) {
        agents.push_back(AgentAt(south));
        agents[i]->SetPath(agents[i]->CalculatePath(east));
    }
    const float distance = agents[0]->RemainingDistance();
    // By the centre lines the way is 80 + 80 = 160. Cutting the inner corner near (6, -6) shortens
    // it to about 150.
    EXPECT_NEAR(distance, 156, 6);

    std::set<int> lanes;
    for (int frame = 1; frame <= 300; ++frame) {
        runtime->Step(0.1f);
        for (const auto& agent : agents) {
            const Vec3 at = agent->Object().Position();
            ASSERT_TRUE(mesh.NearestPoint(at, 0.1f)) << at.x << ", " << at.z;
            if (std::abs(at.x - 20) < 0.5f) lanes.insert(static_cast<int>(std::floor(at.z)));
        }
        if (frame == 100) {
            // 100 steps of 0.1 are 10 seconds, so 60 means a speed of 6. All 300 steps allow 180,
            // more than the longest distance accepted above.
            EXPECT_NEAR(agents[0]->RemainingDistance(), distance - 60, 0.01f);
        }
    }
    EXPECT_GE(lanes.size(), 3u);
    for (const auto& agent : agents) {
        EXPECT_FALSE(agent->HasPath());
        // The target was given at y 0, but the terrace lifts the agent to 0.5.
        EXPECT_LT(glm::distance(agent->Object().Position(), Vec3(80, 0.5f, 0)), 0.01f);
        EXPECT_GT(agent->Object().Forward().x, 0.9f);
    }
}

TEST_F(NavigationTest, PathsSayHowFarTheyGet) {
    EXPECT_EQ(mesh.FindPath(south, {7, 0, -20}).status, PathStatus::Complete);
    // This point is on the island, which no paving joins to the streets. The next one is on no
    // ground at all.
    EXPECT_EQ(mesh.FindPath(south, {64, 0, -56}).status, PathStatus::Partial);
    EXPECT_EQ(mesh.FindPath(south, {30, 0, -30}).status, PathStatus::Invalid);
    EXPECT_EQ(mesh.FindPath(south, east, 1 << 3).status, PathStatus::Invalid);
    EXPECT_FALSE(AgentAt({30, 0, -30})->IsOnNavMesh());
    // The paving ends at x 6, and the mesh stops a little short of that edge.
    EXPECT_NEAR(mesh.NearestPoint({20, 0, -30}, 100).value().x, 5.2f, 0.4f);
}

TEST_F(NavigationTest, TheMeshFollowsMarkersThatComeAndGo) {
    const Vec3 before(0, 0, -46), behind(0, 0, -34);
    EXPECT_GT(Length(mesh.FindPath(before, behind)), 13.5f);
    town->Find("Fountain")->SetActive(false);
    EXPECT_NEAR(Length(mesh.FindPath(before, behind)), 12, 0.01f);

    // Turned by 90, the wall's 20 lies across the street from x -10 to 10 and shuts its whole
    // width.
    const auto wall = Build(R"({ "obstacle": [1, 20], "turn": 90 })");
    wall->SetPosition({0, 0, -40});
    EXPECT_EQ(mesh.FindPath(before, behind).status, PathStatus::Partial);
    town->Destroy();
    RunFrames();
    EXPECT_FALSE(mesh.NearestPoint(before, 500));
}

TEST_F(NavigationTest, AnObjectLeavesItsAgentOnlyWhileUpdatingIsOff) {
    const auto agent = AgentAt(south);
    SceneObject& body = agent->Object();
    agent->SetUpdating(false);
    body.SetPosition({30, 2, -30});
    // The agent keeps its own place while the body is away, and switching updating on brings the
    // body back to it.
    EXPECT_TRUE(agent->IsOnNavMesh());
    agent->SetUpdating(true);
    EXPECT_EQ(body.Position(), south);

    body.SetPosition({20, 0, 0});
    agent->SetPath(agent->CalculatePath({30, 0, 0}));
    EXPECT_NEAR(agent->RemainingDistance(), 10, 0.01f);
    agent->isStopped = true;
    RunSeconds(1);
    EXPECT_EQ(body.Position(), Vec3(20, 0, 0));
    EXPECT_TRUE(agent->Warp(east));
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavigationTest, ASplinePathIsMeasuredInTheWorldAndWrapsAtItsEnd) {
    const auto path = Build(R"({ "at": [0, 0, 5], "turn": 90, "scale": 2,
        "SplinePath": { "points": [[0, 0, 0], [0, 0, 1], [0, 0, 1], [0, 0, 5]] } })")
                          ->Get<SplinePath>();
    EXPECT_NEAR(path->Length(), 10, 1e-3f);
    // 13 is 3 past the end: Stop stays at 10, Loop starts over and reaches 3, Reverse turns back
    // to 10 - 3 = 7.
    for (const auto& [end, x] : {std::pair{EndOfPath::Stop, 10.f}, {EndOfPath::Loop, 3.f}, {EndOfPath::Reverse, 7.f}}) {
        EXPECT_LT(glm::distance(path->PointAt(13, end), Vec3(x, 0, 5)), 1e-3f) << EnumName(end);
    }
    path->SetLocalPoints({{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, true);
    // A circle of radius 1 at scale 2 measures 12.57, while straight lines between the four points
    // give only 11.3.
    EXPECT_NEAR(path->Length(), 12.4f, 0.2f);
}

} // namespace
} // namespace Engine
