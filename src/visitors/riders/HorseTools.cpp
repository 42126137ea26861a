/*
 * Each frame, HorseController gives its agent the object's position, reads back the distance left
 * and hands the smoothed axes to the animator. SplineHorse writes two set values to the same
 * animator parameters. DebugBezierAgentLauncher sends a BezierPathAgent along a ready path or one
 * built from waypoints, and seats or unseats a rider. Its waypoint paths share one generator.
 */
#include "visitors/riders/HorseTools.h"

#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/riders/MountBehaviour.h"
#include "visitors/riders/SimpleHorseController.h"

namespace Project {

void HorseController::Describe(Fields& fields) {
    fields("anim", anim);
    fields("agent", agent);
    fields.Optional("stoppingDistance", stoppingDistance);
    fields.Optional("isGrounded", isGrounded);
    fields.Optional("movementDetected", movementDetected);
    fields.Optional("walkDistance", walkDistance);
    fields.Optional("defaultGroundIndex", defaultGroundIndex);
    fields.Optional("target", target);
}

void HorseController::SetStoppingDistance(float value) {
    stoppingDistance = agent->stoppingDistance = value;
}

void HorseController::ArriveDestination() {
    remainingDistance = 0;
    hasArrived = true;
}

// The distance from content has to be saved as the default before the reset, which reads that
// default back; the other way round, both distances would become 0.
void HorseController::OnStart() {
    agent->SetUpdating(false);
    defaultStopDistance = stoppingDistance;
    ResetStoppingDistance();
}

void HorseController::OnUpdate() {
    agent->SetNextPosition(Object().Position());
    // Off the mesh, the last distance and arrival flag stand.
    if (agent->IsOnNavMesh()) {
        remainingDistance = agent->RemainingDistance();
        // Arrival is latched, so ArriveDestination() runs once per approach. With a stopping
        // distance of 0.6, 0.7 left keeps the horse under way, 0.6 arrives, and only a distance
        // above 0.6 arms it again.
        if (remainingDistance > stoppingDistance) {
            hasArrived = false;
        } else if (!hasArrived) {
            ArriveDestination();
        }
    }
    anim->SetFloat(AnimHashes::hash_Vertical, VerticalSmooth());
    anim->SetFloat(AnimHashes::hash_Horizontal, HorizontalSmooth());
    anim->SetBool(AnimHashes::hash_Movement, movementDetected);
}

void SplineHorse::Describe(Fields& fields) {
    fields.Optional("horizontal", horizontal);
    fields.Optional("vertical", vertical);
    fields("anim", anim);
}

void SplineHorse::OnUpdate() {
    anim->SetFloat(AnimHashes::hash_Horizontal, horizontal);
    anim->SetFloat(AnimHashes::hash_Vertical, vertical);
}

void DebugBezierAgentLauncher::Describe(Fields& fields) {
    fields("agent", agent);
    fields.Optional("path", path);
    fields.Optional("instruction", instruction);
    fields.Optional("timeToTravel", timeToTravel);
    fields.Optional("pathGenerator", pathGenerator);
    fields.Optional("waypoints", waypoints);
    fields.Optional("rider", rider);
    fields.Optional("horse", horse);
    fields.Optional("dismount", dismount);
}

void DebugBezierAgentLauncher::LaunchAlong(const Handle<SplinePath>& way) {
    switch (instruction) {
        case EndOfPath::Stop: return agent->MoveTillEnd(way);
        case EndOfPath::Loop: return agent->MoveLoop(way, timeToTravel);
        case EndOfPath::Reverse: return;
    }
    throw std::out_of_range("instruction");
}

// Needs the horse's OnStart to have run, since that is where a SimpleHorseController puts itself
// into the agent's pathAgent. The launcher may be gone when the first leg ends, hence the check on
// its handle. The second path is built only then, so that it starts from where the horse has got
// to.
void DebugBezierAgentLauncher::LaunchCombined() {
    const auto ownHorse = agent->pathAgent.As<SimpleHorseController>();
    ownHorse->SetGallopingSpeed();
    agent->MoveTillEnd(path, [self = Handle(this), ownHorse] {
        if (!self) return;
        ownHorse->TransitionToWalking();
        self->agent->MoveTillEnd(self->ThroughWaypoints({self->agent->Object().Position()}));
    });
}

// Takes world positions, puts them ahead of the waypoints and converts the whole list to the
// generator's local space. The same generator comes back each time, so a later call replaces the
// points behind a path handed out earlier.
Handle<SplinePath> DebugBezierAgentLauncher::ThroughWaypoints(std::vector<Vec3> before) {
    std::vector<Vec3> points = std::move(before);
    for (const auto& waypoint : waypoints) points.push_back(waypoint->Position());
    for (Vec3& point : points) point = pathGenerator->Object().ToLocal(point);
    pathGenerator->SetLocalPoints(std::move(points));
    return pathGenerator;
}

void DebugBezierAgentLauncher::Mount() {
    rider->Mount(horse);
}

void DebugBezierAgentLauncher::Dismount() {
    rider->Dismount(dismount);
}

} // namespace Project
