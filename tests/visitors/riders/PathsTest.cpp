/*
 * Checks splines, the agents that move along them, and horses with their riders. SplineTest works
 * on one spline built from JSON, while HorseTest builds a horse, a rider and a straight road 20
 * long. Tests give an order to a component, let simulated time pass with RunSeconds or RunFrames,
 * and then read positions, speeds and states. Objects react while frames run, so many expectations
 * hold only after such a call.
 */
#include "core/states/SequenceSSM.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "visitors/VisitorsTest.h"
#include "visitors/riders/BezierSplineV2.h"
#include "visitors/riders/HorseTools.h"
#include "visitors/riders/MountBehaviour.h"
#include "visitors/riders/SimpleHorseController.h"

namespace Project {
namespace {

using Testing::IsAt;

class SplineTest : public Testing::VisitorsTest {
protected:
    // Two straight curves, 4 and 6 long, with handles that make the parameter run unevenly.
    Handle<BezierSplineV2> spline = Build(R"({ "at": [0, 0, 10], "BezierSplineV2": { "speedFactorCurve": 2, "points":
        [[0, 0, 0], [1, 0, 0], [2, 0, 0], [4, 0, 0], [6, 0, 0], [9, 0, 0], [10, 0, 0]] } })")
                                        ->Get<BezierSplineV2>();
};

TEST_F(SplineTest, IsMeasuredByDistanceAcrossItsCurves) {
    EXPECT_NEAR(spline->Length(), 10, 1e-4f);
    // Distances outside the spline are clamped: -1 gives the start and 12 gives the end at x 10.
    // The z of 10 comes from the object's own position, so points are returned in world space.
    for (const auto& [distance, x] : {std::pair{-1.f, 0.f}, {1.5f, 1.5f}, {4.f, 4.f}, {5.f, 5.f}, {12.f, 10.f}}) {
        EXPECT_THAT(spline->GetPointAtDistance(distance), IsAt(Vec3(x, 0, 10))) << distance;
    }
    // The parameter counts curves, not distance: 0.5 is the joint of the two curves at x 4,
    // although half the length would be x 5.
    EXPECT_THAT(spline->GetPoint(0.5f), IsAt(Vec3(4, 0, 10)));
    EXPECT_THAT(spline->GetDirection(1), IsAt(Vec3(1, 0, 0)));
}

TEST_F(SplineTest, EditsKeepHandlesTiedAndTheLengthTrue) {
    spline->SetControlPointMode(3, BezierControlPointMode::Mirrored);
    // Point 3 is the joint, and 2 and 4 are its handles. This one is moved to (0, 0, -3) from the
    // joint, so its mirrored partner must land at (0, 0, 3) from it. Control points are local,
    // hence no 10 in z.
    spline->SetControlPoint(2, {4, 0, -3});
    EXPECT_THAT(spline->GetControlPoint(4), IsAt(Vec3(4, 0, 3)));
    EXPECT_GT(spline->Length(), 11);

    spline->SetControlPointMode(3, BezierControlPointMode::Aligned);
    // Aligned handles share a line but keep their own lengths: point 4 now points along +x, so
    // point 2 stays 3 away on the other side, at (1, 0, 0). Moving the joint up by 1 then carries
    // both handles along, which gives (1, 1, 0).
    spline->SetControlPoint(4, {5, 0, 0});
    spline->SetControlPoint(3, {4, 1, 0});
    EXPECT_THAT(spline->GetControlPoint(2), IsAt(Vec3(1, 1, 0)));

    spline->SetLoop(true);
    spline->SetControlPointMode(0, BezierControlPointMode::Mirrored);
    // A curve adds three points, so 7 become 10 and the last has index 9. In a loop that point
    // must coincide with point 0, and the handles 1 and 8 on either side of the seam mirror each
    // other.
    spline->AddCurve();
    spline->SetControlPoint(1, {0, 0, 2});
    EXPECT_EQ(spline->CurveCount(), 3);
    EXPECT_THAT(spline->GetControlPoint(9), IsAt(Vec3(0)));
    EXPECT_THAT(spline->GetControlPoint(8), IsAt(Vec3(0, 0, -2)));
}

TEST_F(SplineTest, AnAgentFollowsTheSpeedCurveAndReportsTheEnd) {
    const auto agent = Build(R"({ "SplineAgent": {} })")->Get<SplineAgent>();
    agent->Move(spline);
    // The agent covers 4 in the first second. At that pace the 10 are done after 2.5 seconds, so
    // the check at 3 seconds finds it resting at the end.
    RunSeconds(1);
    EXPECT_THAT(agent->Object().Position(), IsAt(Vec3(4, 0, 10)));
    EXPECT_FALSE(agent->MovementFinished.Value());
    RunSeconds(2);
    EXPECT_THAT(agent->Object().Position(), IsAt(Vec3(10, 0, 10)));
    EXPECT_TRUE(agent->MovementFinished.Value());
}

class HorseTest : public Testing::VisitorsTest {
protected:
    Handle<SimpleHorseController> horse = Make("Horse1")->Get<SimpleHorseController>();
    Handle<SceneObject> rider = Make("Rider1");
    // Members are initialised in the order of their declaration, so rider has to stand above this
    // line.
    Handle<MountBehaviour> mount = rider->Get<MountBehaviour>();
    Handle<SplinePath> road = Build(R"({ "SplinePath": { "points": [[0, 0, 0], [20, 0, 0]] } })")->Get<SplinePath>();
};

TEST_F(HorseTest, ANewGaitReplacesTheChangeUnderWay) {
    horse->SetGallopingSpeed();
    horse->TransitionToWalking();
    RunSeconds(1);
    EXPECT_NEAR(horse->Speed(), 15, 0.01f);
    // The slowing from 20 has reached 15 here. The speed is still 15 a second later, which shows
    // that the old change was dropped at this call and did not go on beside the new one.
    horse->TransitionToGalloping(1);
    RunSeconds(1);
    EXPECT_NEAR(horse->Speed(), 15, 0.01f);
    RunSeconds(2.1f);
    EXPECT_EQ(horse->Speed(), 20);
}

TEST_F(HorseTest, PathStatesEndAtTheEndOnTimeOrWhenInterrupted) {
    const auto ride = SequenceSSM::CreateAndRun({FollowBezierPathState::OneTime(horse->pathAgent, road),
                                                 FollowBezierPathState::Loop(horse->pathAgent, road, 3),
                                                 FollowBezierPathState::Loop(horse->pathAgent, road, 0)});
    // At 10 a second the single ride takes 2 seconds, and 2.5 seconds of the loop cover 25, which
    // wraps round the road of 20 to x 5.
    RunSeconds(4.5f);
    EXPECT_NEAR(horse->Object().Position().x, 5, 0.5f);
    EXPECT_EQ(horse->anim->CurrentStateName(), "Walk");
    // The timed loop ends at 5 seconds, and the last state starts again from x 0, so the horse is
    // back near 5. Had the loop gone on, it would be near 15.
    RunSeconds(1);
    EXPECT_NEAR(horse->Object().Position().x, 5, 0.7f);
    RunSeconds(20);
    EXPECT_FALSE(ride->IsFinished());

    // Cancelling the sequence has to reach the state under way, or the horse would keep running
    // with nobody in charge of it. It counts as failed, yet logs nothing.
    ride->Interrupt(Interruption::Cancel);
    EXPECT_TRUE(ride->IsFailed());
    EXPECT_FALSE(horse->pathAgent->IsMoving.Value());
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

TEST_F(HorseTest, ARiderSitsTightGetsOffOnTheMeshAndTakesAPrivateHorseAway) {
    const auto yard = Build(R"({ "at": [30, 0, 0], "walkable": 5 })");
    const auto other = Make("Horse2")->Get<SimpleHorseController>();
    mount->Mount(horse, true);
    // A mounted rider refuses a second horse with a logged message, so Horse2 stays without a
    // rider and outlives this one.
    mount->Mount(other);
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("уже на лошади Horse1")));

    horse->pathAgent->MoveTillEnd(road);
    RunSeconds(1);
    EXPECT_THAT(rider->Position(), IsAt(horse->mountPoint->Position()));
    EXPECT_EQ(rider->Get<Animator>()->GetFloat("Speed"), 10);
    // The road takes 2 seconds at speed 10, so after 3 the horse stands and the rider's animation
    // must have followed it down to 0.
    RunSeconds(2);
    EXPECT_EQ(rider->Get<Animator>()->GetFloat("Speed"), 0);

    mount->Dismount(yard);
    RunFrames();
    EXPECT_THAT(rider->Position(), IsAt(Vec3(30, 0, 0)));
    EXPECT_TRUE(rider->Get<NavMeshAgent>()->IsOnNavMesh());
    EXPECT_FALSE(horse->Rider());

    // Horse1 was mounted with true and goes with its rider, even though the rider has already got
    // off. A handle turns false once its object is destroyed.
    rider->Destroy();
    RunFrames(2);
    EXPECT_FALSE(horse);
    EXPECT_TRUE(other);
}

TEST_F(HorseTest, TheLauncherGallopsToTheEndOfItsPathAndWalksOn) {
    const auto yard = Build(R"({
        "DebugBezierAgentLauncher": { "agent": "Steed", "path": "Road", "pathGenerator": "Lane", "waypoints": ["Trough"] },
        "children": [{ "name": "Steed", "use": "Horse1" }, { "name": "Trough", "at": [20, 0, 10] },
            { "name": "Road", "SplinePath": { "points": [[0, 0, 0], [20, 0, 0]] } },
            { "name": "Lane", "at": [5, 0, 5], "SplinePath": {} }] })");
    RunFrames();
    yard->Get<DebugBezierAgentLauncher>()->LaunchCombined();
    // Half a second at the galloping speed of 20 gives x 10. The next 2 seconds cover the rest of
    // the road and the way to the trough.
    RunSeconds(0.5f);
    EXPECT_THAT(yard->Find("Steed")->Position(), IsAt(Vec3(10, 0, 0)));
    RunSeconds(2);
    EXPECT_THAT(yard->Find("Steed")->Position(), IsAt(Vec3(20, 0, 10)));
}

TEST_F(HorseTest, ASteeredHorseKnowsWhenItHasArrived) {
    Build(R"({ "at": [100, 0, 0], "walkable": [40, 40] })");
    const auto steered = Build(R"({ "use": "HorseBody1", "at": [100, 0, 0], "NavMeshAgent": {},
        "HorseController": { "anim": ".", "agent": "." } })");
    const auto agent = steered->Get<NavMeshAgent>();
    RunFrames();
    agent->SetPath(agent->CalculatePath({110, 0, 0}));
    RunFrames();
    EXPECT_FALSE(steered->Get<HorseController>()->HasArrived());
    EXPECT_THAT(steered->Position(), IsAt(Vec3(100, 0, 0)));

    // It is the animation that moves this horse, so a horse that stands still gets nowhere.
    RunSeconds(5);
    EXPECT_FALSE(steered->Get<HorseController>()->HasArrived());
    // Moves the body by 0.1 a step, from x 100 to 110, with frames in between so that the agent
    // can notice its progress as it would under the animation.
    for (int step = 1; step <= 100; ++step) {
        steered->SetPosition({100 + step / 10.f, 0, 0});
        RunFrames();
    }
    EXPECT_TRUE(steered->Get<HorseController>()->HasArrived());
}

} // namespace
} // namespace Project
