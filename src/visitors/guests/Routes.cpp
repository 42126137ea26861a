/*
 * Gives guests fixed ways to walk, each as a start pose and a state that leads an agent along it.
 * A spline route moves the agent's transform itself, tick by tick, with the navigation mesh
 * switched off meanwhile. A waypoint route leaves the walking to one `MoveState` per point. Either
 * comes as a single composite state, so whoever asks for it needn't know which kind it is.
 */
#include "visitors/guests/Routes.h"

#include "core/time/TimeSystem.h"
#include "core/utilities/Lists.h"
#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Frame.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/agents/CompositeState.h"
#include "visitors/agents/MoveState.h"
#include "visitors/riders/BezierSplineV2.h"
#include "world/spots/AgentStates.h"

namespace Project {
namespace {

// How near the end counts as arrived: on a spline of length 10, a distance above 9.999.
constexpr float EndMargin = 0.001f;

// The agent faces along the velocity at that point, and so turns with the curve.
Pose PoseOn(const BezierSplineV2& spline, float distance) {
    const auto [point, velocity] = spline.GetPointAndVelocityAtDistance(distance);
    return {point, LookRotation(velocity)};
}

} // namespace

class SplineRoute::AgentOnSplineState final : public WaitingState {
public:
    AgentOnSplineState(AgentRef agent, Handle<BezierSplineV2> spline)
        : agent(std::move(agent)), spline(std::move(spline)) {}

private:
    Subscription StartWaiting(HeldState done) override {
        speed = agent->NavMeshAgent()->speed;
        AnimationCommandBuffer::PlayState(agent->Animator(), AnimHashes::WalkState);
        // Puts the agent on the spline at once, without waiting for the first tick.
        Place();
        walking = TimeSystem::Session().Ticks().Subscribe([this, done] {
            // Like a walk on the mesh, it goes on while game time stands still.
            distancePassed = std::min(distancePassed + speed * Frame::Delta(), spline->Length());
            // The distance is capped at the length, so a long frame can't overshoot: from 9.98 a
            // step of 0.05 gives 10, not 10.03.
            Place();
            if (distancePassed <= spline->Length() - EndMargin) return;
            // Disposed before completing, so that the ticks have ended and the idle animation is
            // set by the time the next state starts.
            walking.Dispose();
            done.Complete();
        });
        // Tied to the subscription, so the agent stops its walking animation however the walk
        // ends. The animator is captured by itself, without relying on this state.
        walking.OnDispose(
            [animator = agent->Animator()] { AnimationCommandBuffer::PlayState(animator, AnimHashes::IdleState); });
        return walking;
    }

    void Place() const {
        const Pose pose = PoseOn(*spline, distancePassed);
        agent->Transform()->SetPose(pose.position, pose.rotation);
    }

    AgentRef agent;
    Handle<BezierSplineV2> spline;
    float speed = 0;
    float distancePassed = 0;
    Subscription walking;
};

void SplineRoute::Describe(Fields& fields) {
    fields("spline", spline);
}

Pose SplineRoute::StartPoint() const {
    return PoseOn(*spline, 0);
}

StatePtr SplineRoute::AccommodateGuest(IAgent& agent) const {
    // Mesh updates are stopped around the walk because the spline sets the pose directly, and two
    // movers would pull at one transform.
    return State<CompositeState>(StateList{
        State<StopNavMeshUpdating>(agent),
        State<AgentOnSplineState>(agent, spline),
        State<ResumeNavMeshUpdating>(agent, true),
    });
}

void WaypointsRoute::Describe(Fields& fields) {
    fields("waypoints", waypoints);
}

Pose WaypointsRoute::StartPoint() const {
    // Without waypoints the route's own object gives the start.
    const SceneObject& first = waypoints.empty() ? Object() : *waypoints.front();
    return {first.Position(), first.Rotation()};
}

StatePtr WaypointsRoute::AccommodateGuest(IAgent& agent) const {
    StateList moves;
    // The first waypoint is included, although it is also the start point.
    for (const auto& waypoint : waypoints) moves.push_back(State<MoveState>(waypoint, agent));
    return State<CompositeState>(std::move(moves));
}

void ExitRoutesBehaviour::Describe(Fields& fields) {
    fields("routes", routes);
}

Handle<Route> ExitRoutesBehaviour::GetRandomExitRoute() const {
    return RandomTypedElement(routes);
}

StatePtr WalkRoute(const Handle<Route>& route, IAgent& agent) {
    // No route gives no state, so callers have to allow for null.
    return route ? route->AccommodateGuest(agent) : nullptr;
}

} // namespace Project
