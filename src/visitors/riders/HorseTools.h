#pragma once

#include <vector>

#include "visitors/riders/BezierPathAgent.h"

namespace Engine {
class Animator;
class NavMeshAgent;
} // namespace Engine

namespace Project {

class MountBehaviour;
class SimpleHorseController;

/// A horse whose animation moves it, with a navigation agent following along to measure the way.
class HorseController final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value);
    void ResetStoppingDistance() { SetStoppingDistance(defaultStopDistance); }
    float VerticalSmooth() const { return movementAxisSmoothed.z; }
    void SetVerticalSmooth(float value) { movementAxisSmoothed.z = value; }
    float HorizontalSmooth() const { return movementAxisSmoothed.x; }
    void SetHorizontalSmooth(float value) { movementAxisSmoothed.x = value; }

    bool IsGrounded() const { return isGrounded; }
    float RemainingDistance() const { return remainingDistance; }
    bool MovementDetected() const { return movementDetected; }
    bool HasArrived() const { return hasArrived; }
    void ArriveDestination();

    // For whoever steers the horse.
    float walkDistance = 1;
    int defaultGroundIndex = 0;
    Handle<SceneObject> target;

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Animator> anim;
    Handle<NavMeshAgent> agent;
    float stoppingDistance = 0.6f;
    float defaultStopDistance = 0;
    Vec3 movementAxisSmoothed{0};
    float remainingDistance = 0;
    bool isGrounded = false;
    bool movementDetected = false;
    bool hasArrived = false;
};

/// Holds a horse's steering parameters at fixed values, to look at its gaits.
class SplineHorse final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    float horizontal = 0;
    float vertical = 0;

private:
    void OnUpdate() override;

    Handle<Animator> anim;
};

/// Tries out a horse's paths and a rider's seat by hand.
class DebugBezierAgentLauncher final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Launch() { LaunchAlong(path); }
    void LaunchThroughWaypoints() { LaunchAlong(ThroughWaypoints({})); }
    /// Gallops to the end of the path, then walks through the waypoints.
    void LaunchCombined();
    void Mount();
    void Dismount();

private:
    void LaunchAlong(const Handle<SplinePath>& way);
    Handle<SplinePath> ThroughWaypoints(std::vector<Vec3> before);

    Handle<BezierPathAgent> agent;
    Handle<SplinePath> path;
    EndOfPath instruction = EndOfPath::Stop;
    float timeToTravel = -1;
    Handle<SplinePath> pathGenerator;
    std::vector<Handle<SceneObject>> waypoints;
    Handle<MountBehaviour> rider;
    Handle<SimpleHorseController> horse;
    Handle<SceneObject> dismount;
};

} // namespace Project
