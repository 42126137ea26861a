/*
 * Drives the main camera by simulated touches, the wheel, direct calls and scripted states, and
 * checks where it looks and how far it is zoomed. Most checks compare points on the ground, since
 * a point under a finger or at the centre of the view shows a pan directly. Time is advanced
 * between input and check so that glides and zooms can settle, or is cut short to catch them
 * midway. The last test turns to the separate close-up camera and the view it looks at.
 */
#include "app/scenarios/ScenarioStep.h"
#include "core/states/SequenceSSM.h"
#include "engine/input/Input.h"
#include "presentation/StageTest.h"
#include "presentation/actionviews/ActionViewBehaviour.h"
#include "presentation/actionviews/UiActionViewCamera.h"
#include "presentation/camera/CameraStates.h"
#include "presentation/camera/MathUtil.h"

namespace Testing {
namespace {

class CameraTest : public StageTest {
protected:
    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to) {
        Use<Input>().Press(0, from);
        // The finger moves a tenth of the way after each frame, so the camera sees a continuous
        // swipe rather than a jump. Step 10 lands exactly on the end point, and the frame after
        // the loop lets that last move take effect.
        for (int step = 1; step <= 10; ++step) {
            RunFrames();
            Use<Input>().Move(0, Lerp(from, to, step / 10.f));
        }
        RunFrames();
    }

    static Handle<SceneObject> At(Vec3 position) {
        const auto object = SceneObject::Create("Place");
        object->SetPosition(position);
        return object;
    }
};

TEST_F(CameraTest, TheGroundFollowsTheFingerAndDriftsOnAfterAFlick) {
    // This is the ground point under the finger at the start. Once the drag has settled, the same
    // point must lie under the finger's new place.
    const Vec3 grabbed = MathUtil::GetPointInPlane(*camera, {100, 300});
    Drag({100, 300}, {400, 700});
    RunSeconds(1);
    ExpectNear(MathUtil::GetPointInPlane(*camera, {400, 700}), grabbed);
    Use<Input>().Release(0, {400, 700});

    Drag({400, 700}, {100, 300});
    // The finger is lifted straight after moving, without the pause of the first drag, so the
    // camera keeps its momentum and glides more than 5 units further.
    Use<Input>().Release(0, {100, 300});
    RunFrames();
    const Vec3 released = cameras->PointInPlane();
    RunSeconds(2);
    const Vec3 rested = cameras->PointInPlane();
    EXPECT_GT(glm::distance(released, rested), 5);
    RunSeconds(1);
    ExpectNear(cameras->PointInPlane(), rested);
}

TEST_F(CameraTest, BoundsStopOneAxisAndLeaveTheOther) {
    const Vec3 start = camera->Object().Position();
    // The bounds allow 2 units either way on x but 100 on z. The swipe pushes past the x limit, so
    // x stops at 2 while z carries on beyond 20.
    cameras->SetBounds(At(start - Vec3(2, 0, 100)), At(start + Vec3(2, 0, 100)));
    Drag({270, 800}, {270, 200});
    RunSeconds(1);
    const Vec3 moved = camera->Object().Position() - start;
    EXPECT_NEAR(moved.x, 2, 0.01f);
    EXPECT_NEAR(moved.y, 0, 0.01f);
    EXPECT_GT(moved.z, 20);
}

TEST_F(CameraTest, ASwipeThatBeginsOnTheInterfaceMovesNothing) {
    Build(R"({ "Canvas": {}, "children": [{ "Button": {} }] })");
    RunFrames();
    const Vec3 before = cameras->PointInPlane();
    Drag({100, 300}, {400, 700});
    ExpectNear(cameras->PointInPlane(), before);
}

TEST_F(CameraTest, APinchZoomsWithinItsRangeWhileTheGlideGoesOnToItsTarget) {
    // Zooming leaves the camera where it is, so the pan is read from the point that it looks at.
    const Vec3 target = cameras->PointInPlane() + MathUtil::GetPointInPlane(*camera, {100, 300}) -
                        MathUtil::GetPointInPlane(*camera, {200, 300});
    Drag({100, 300}, {200, 300});
    EXPECT_GT(glm::distance(cameras->PointInPlane(), target), 0.5f);
    // The second finger lands while the pan is still more than half a unit from its target, so the
    // pinch has to leave the remaining glide intact.
    Use<Input>().Press(1, {250, 300});
    RunFrames();
    // The gap between the fingers grows from 50 to 150 and then 340 pixels, a far stronger zoom
    // than the range allows, so the size stops at exactly 15.
    for (const float x : {350.f, 540.f}) {
        Use<Input>().Move(1, {x, 300});
        RunFrames();
    }
    RunSeconds(1);
    ExpectNear(cameras->PointInPlane(), target);
    Use<Input>().ReleaseAll();
    RunSeconds(2);
    EXPECT_EQ(camera->OrthographicSize(), 15);
    ExpectNear(cameras->PointInPlane(), target);

    cameras->FocusOn({40, 0, -10});
    RunSeconds(1);
    ExpectNear(cameras->PointInPlane(), {40, 0, -10});
}

TEST_F(CameraTest, AZoomTakesTheTimeOfTheRequestedSizeAndTheWheelGoesOnFromIt) {
    // From a size of 30, reaching 100 at 20 per second takes 3.5 seconds. The size is limited to
    // 70, yet the zoom still lasts that long: a duration based on 70 would be 2 seconds and would
    // fail the check at 3.
    cameras->SetZoomSpeedBased(100, 20);
    RunSeconds(3);
    EXPECT_LT(camera->OrthographicSize(), 70);
    RunSeconds(0.6f);
    EXPECT_EQ(camera->OrthographicSize(), 70);

    Use<Input>().Wheel({270, 480}, 1);
    RunFrames();
    EXPECT_THAT(camera->OrthographicSize(), testing::AllOf(testing::Gt(60), testing::Lt(70)));
}

TEST_F(CameraTest, AFocusCompletesOnceItHasBothMovedAndZoomed) {
    // The offset is added on x and z, so the object at (30, 5, 0) gives the ground point (31, 0,
    // 2). The move takes about a third of a second, but zooming from 30 to 50 at 10 per second
    // takes 2, which keeps the state running after the first second.
    const FocusSettings settings{.offset = {1, 2}, .focusSpeed = 100, .changeZoom = true, .zoom = 50, .zoomSpeed = 10};
    const auto machine = SequenceSSM::CreateAndRun({State<FocusCameraOnObjectState>(At({30, 5, 0}), settings)});
    RunSeconds(1);
    ExpectNear(cameras->PointInPlane(), {31, 0, 2});
    EXPECT_FALSE(machine->IsCompleted());
    RunSeconds(1.1f);
    EXPECT_TRUE(machine->IsCompleted());
    EXPECT_NEAR(camera->OrthographicSize(), 50, 0.01f);
}

TEST_F(CameraTest, AnInterruptedFocusLandsAtItsEndAndStopsZooming) {
    const auto machine = SequenceSSM::CreateAndRun(
        {State<FocusCameraOnObjectState>(At({90, 0, 0}), FocusSettings{.changeZoom = true, .zoom = 70})});
    RunSeconds(0.2f);
    machine->Interrupt(Interruption::CompleteImmediately);
    // The size is read right after the interruption: the position jumps to its end, but the zoom
    // must stay where it was.
    const float size = camera->OrthographicSize();
    RunSeconds(1);
    EXPECT_TRUE(machine->IsCompleted());
    ExpectNear(cameras->PointInPlane(), {90, 0, 0});
    EXPECT_EQ(camera->OrthographicSize(), size);

    // A focus without a target fails at once and logs a single message.
    EXPECT_TRUE(SequenceSSM::CreateAndRun({State<FocusCameraOnObjectState>(nullptr, FocusSettings{})})->IsFailed());
    EXPECT_EQ(log.Take().size(), 1u);
}

TEST_F(CameraTest, AScenarioStepFindsATargetThatHasNotStartedAndFailsOnceItIsGone) {
    Define("TestFocus",
           R"({ "type": "FocusCamera", "findByTarget": true, "targetTag": "Well", "instantFocus": true })");
    // Each run gets a fresh copy of the step, so the second one does not start from the completed
    // state of the first.
    const auto run = [] { return SequenceSSM::CreateAndRun({Load<ScenarioStep>("TestFocus")->FreshCopy()}); };
    const auto well = Build(R"({ "at": [8, 0, -6], "CameraTarget": { "cameraTargetTag": "Well" } })");
    // No frame has run since the target was built, so the step must find it before it has started.
    EXPECT_TRUE(run()->IsCompleted());
    ExpectNear(cameras->PointInPlane(), {8, 0, -6});

    well->Destroy();
    EXPECT_TRUE(run()->IsFailed());
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::StartsWith("Well, ")));
}

TEST_F(CameraTest, TheCloseUpLooksAtItsViewWhichLoadsOnce) {
    Define("TestStall", "{}");
    const auto view =
        Build(R"({ "at": [10, 0, 20], "StaticActionView": { "asset": "TestStall" } })")->Get<ActionViewBehaviour>();
    // Starting twice without a stop must still leave one loaded child.
    for (int shows = 0; shows < 2; ++shows) {
        view->StartAction();
        RunFrames(2);
    }
    EXPECT_EQ(view->Object().Children().size(), 1u);

    cameras->ActionViewCamera()->Activate(view->TargetPosition(), view->OrthographicSize());
    // The view stands at (10, 0, 20), and its target position lies 2.5 units further on both x and
    // z.
    ExpectNear(MathUtil::CalculateFocusedPoint(*cameras->ActionViewCamera()->Object().Get<Camera>()),
               {12.5f, 0, 22.5f});

    view->Unload();
    RunFrames();
    EXPECT_TRUE(view->Object().Children().empty());
}

} // namespace
} // namespace Testing
