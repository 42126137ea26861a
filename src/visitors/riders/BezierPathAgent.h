#pragma once

#include <functional>

#include "core/states/StackState.h"
#include "engine/navigation/SplinePath.h"
#include "engine/reactive/Reactive.h"

namespace Project {

/// Marks the owner of a path agent.
class IPathAgent {
public:
    virtual ~IPathAgent() = default;
};

/// Moves its object along a spline path, on the frame clock.
class BezierPathAgent final : public Behaviour {
public:
    /// Told once, when a run ends or is stopped, but not when another run replaces it.
    using OnPathCompleted = std::function<void()>;

    void Describe(Fields& fields) override;

    /// With `freezeZAxis` the object stays level on a slope.
    void MoveTillEnd(Handle<SplinePath> path, OnPathCompleted receiver = {}, bool freezeZAxis = true);
    /// Without a positive time it loops until it is stopped.
    void MoveLoop(Handle<SplinePath> path, float timeToTravel, OnPathCompleted receiver = {}, bool freezeZAxis = true);
    void Stop();

    float speed = 10;
    /// Degrees a second, so that a horse turns round in its stall instead of flipping. Without it, turns are instant.
    std::optional<float> turnSpeed;
    Handle<IPathAgent> pathAgent;
    Reactive<bool> IsMoving;

private:
    struct Run {
        Handle<SplinePath> path;
        EndOfPath instruction = EndOfPath::Stop;
        float timeToTravel = -1;
        bool freezeZAxis = true;
        OnPathCompleted receiver;
        float timeTravelled = 0;
        float distanceTravelled = 0;
    };

    void OnEnable() override { IsMoving.Set(sub.IsActive()); }
    void OnDisable() override { sub.Dispose(); }
    void Start(Run value);
    void Advance();

    Run run;
    Subscription sub;
};

/// Moves a path agent along a path.
class FollowBezierPathState final : public InterruptibleState {
public:
    static StatePtr OneTime(Handle<BezierPathAgent> agent, Handle<SplinePath> path, bool freezeZAxis = true);
    /// Goes round and round for the given time.
    static StatePtr Loop(Handle<BezierPathAgent> agent, Handle<SplinePath> path, float seconds,
                         bool freezeZAxis = true);

    FollowBezierPathState(Handle<BezierPathAgent> agent, Handle<SplinePath> path, EndOfPath instruction,
                          float loopTimeToTravel, bool freezeZAxis);

private:
    void PerformState(IStackStateMachine& machine) override;
    void InterruptAndComplete(IStackStateMachine& machine) override;
    void Cancel(IStackStateMachine& machine) override;
    void CompleteOnStart(IStackStateMachine& machine) override { machine.StateCompleted(*this); }
    void Interrupt();

    Handle<BezierPathAgent> agent;
    Handle<SplinePath> path;
    EndOfPath instruction;
    float loopTimeToTravel;
    bool freezeZAxis;
    bool interrupted = false;
};

} // namespace Project
