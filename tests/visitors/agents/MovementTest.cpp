/*
 * Sends guests across a separate floor and checks when their arrival callbacks come, and that an
 * animator obeys the last command of a frame. Walk creates a guest and orders it to a point
 * through Send, whose callback adds the guest's name to arrivals. The order of names is thus the
 * order in which the shared movement system announced them.
 */
#include "app/Game.h"
#include "engine/content/Cloning.h"
#include "engine/navigation/NavMeshMarkers.h"
#include "game/GameTest.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/agents/MoveToTargetBehaviour.h"
#include "visitors/guests/GuestGenerator.h"

namespace Project {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Walkers on a square of their own, far from the city, whose movement system they use.
class MovementTest : public Testing::GameTest {
protected:
    MovementTest() {
        LaunchIntoGame();
        // Keeps the game's own guests from being generated during the test.
        Game::GuestGenerator().StopGenerator();
        const auto floor = SceneObject::Create("Square");
        floor->SetPosition(square);
        // The floor reaches 40 units each way from the square's centre, so a target at 60 lies
        // outside it.
        floor->Add<NavMeshFloor>()->shape.corners = {{-40, -40}, {40, -40}, {40, 40}, {-40, 40}};
    }

    Handle<MoveToTargetBehaviour> Walk(const std::string& name, float distance, Vec3 from = {}) {
        const auto mover = Instantiate(Load<Template>("Guest1")->Root(), square + from, Quat(1, 0, 0, 0))
                               ->Get<MoveToTargetBehaviour>();
        Send(*mover, name, distance);
        return mover;
    }

    void Send(MoveToTargetBehaviour& mover, const std::string& name, float distance) {
        // The target is measured from the square's centre, not from where the guest stands. The
        // name is captured by value because the callback may run long after this call.
        mover.MoveTo(square + Vec3(distance, 0, 0), [this, name] { arrivals.push_back(name); });
    }

    const Vec3 square{1000, 0, 1000};
    std::vector<std::string> arrivals;
};

TEST_F(MovementTest, ArrivalsComeInTheEstimatedOrderAndOnlyForTheLatestRequest) {
    Walk("there", 0.1f);
    Walk("nowhere", 60);
    // No frame has run: a target 0.1 away counts as reached at once, and one without a path calls
    // back at once too, with an error in the log.
    EXPECT_THAT(arrivals, ElementsAre("there", "nowhere"));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Не нашли пути в точку (1060.0, 0.0, 1000.0)")));
    arrivals.clear();

    // The speed is raised after the order, so the estimate still rests on the usual speed and
    // "near", with 12 units to go, is announced first.
    Walk("hasty", 15)->NavMeshAgent()->speed = 60;
    Walk("near", 12);
    Walk("interrupted", 3)->InterruptMovement();
    // The second order replaces the first along with its callback, so "forgotten" must not appear.
    Send(*Walk("forgotten", 3), "redirected", 30);
    game->Wait(3);
    EXPECT_THAT(arrivals, ElementsAre("near", "hasty"));
    game->Wait(3);
    EXPECT_THAT(arrivals, ElementsAre("near", "hasty", "redirected"));
}

TEST_F(MovementTest, NoAgentHoldsUpThoseBehindIt) {
    Walk("gone", 3)->Object().Destroy();
    // This guest and the stopped one cannot walk, yet their arrivals are still announced in turn.
    // Only the destroyed one drops out.
    Walk("disabled", 6)->NavMeshAgent()->SetEnabled(false);
    Walk("stuck", 9)->NavMeshAgent()->isStopped = true;
    // Starts at 55, beyond the floor's edge at 40, and must still end up exactly at 20.
    const auto stray = Walk("stray", 20, {55, 0, 0});
    game->Wait(7);
    EXPECT_THAT(arrivals, ElementsAre("disabled", "stuck", "stray"));
    EXPECT_NEAR(stray->Object().Position().x, square.x + 20, 0.01f);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("не попал в navMesh"), HasSubstr("NavMeshAgent не включен")));
}

TEST_F(MovementTest, AnAnimatorGetsOnlyTheFramesLastCommand) {
    // The orders only serve to get guests with animators; their names do not matter here.
    const auto animator = Walk("", 0)->Object().Get<Animator>();
    const auto doomed = Walk("", 0)->Object().Get<Animator>();
    AnimationCommandBuffer::PlayState(doomed, AnimHashes::RunState);
    AnimationCommandBuffer::PlayState(animator, "No such state");
    // Replaces the unknown state before the step carries anything out, so no error is logged.
    AnimationCommandBuffer::PlayState(animator, AnimHashes::RunState, 0.2f);
    // Removed with a command still waiting, which the step has to pass over without a complaint.
    doomed->RemoveNow();
    game->Step();
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

} // namespace
} // namespace Project
