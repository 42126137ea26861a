/*
 * Drives an object along a spline path frame by frame and wraps such a run as a state for a state
 * machine. Both ways to start build a `Run`, which replaces the current one and is advanced by a
 * frame subscription until the path's end, the time limit or `Stop`. The run's receiver then leads
 * back to the state, which completes its hold on the machine unless it was interrupted.
 */
#include "visitors/riders/BezierPathAgent.h"

#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"

namespace Project {

void BezierPathAgent::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("turnSpeed", turnSpeed);
}

void BezierPathAgent::MoveTillEnd(Handle<SplinePath> path, OnPathCompleted receiver, bool freezeZAxis) {
    Start({std::move(path), EndOfPath::Stop, -1, freezeZAxis, std::move(receiver)});
}

void BezierPathAgent::MoveLoop(Handle<SplinePath> path, float timeToTravel, OnPathCompleted receiver,
                               bool freezeZAxis) {
    Start({std::move(path), EndOfPath::Loop, timeToTravel, freezeZAxis, std::move(receiver)});
}

void BezierPathAgent::Start(Run value) {
    // The old subscription goes first, so two runs never advance the object in the same frame.
    sub.Dispose();
    run = std::move(value);
    sub = Frame::Every().Subscribe([this] { Advance(); }).AddTo(*this);
    IsMoving.Set(true);
}

void BezierPathAgent::Stop() {
    sub.Dispose();
    // The run is taken out before its receiver is called, because the receiver may start the next
    // run; clearing it afterwards would wipe that one.
    const Run ended = std::exchange(run, {});
    IsMoving.Set(false);
    if (ended.receiver) ended.receiver();
}

void BezierPathAgent::Advance() {
    // A path that is gone ends the run like a normal finish, so the receiver is still told.
    if (!run.path) return Stop();
    run.timeTravelled += Frame::Delta();
    run.distanceTravelled += Frame::Delta() * speed;

    Vec3 direction = run.path->DirectionAt(run.distanceTravelled, run.instruction);
    // Y is the height here, despite the parameter's name.
    if (run.freezeZAxis) direction.y = 0;
    Object().SetPosition(run.path->PointAt(run.distanceTravelled, run.instruction));
    // A zero direction has no rotation to look along, for instance on a vertical stretch once the
    // height is removed; the object then keeps its rotation.
    if (direction != Vec3(0)) {
        const Quat ahead = LookRotation(direction);
        // The turn is limited per frame: at 180 degrees a second and a frame of 0.02 s, it is at
        // most 3.6 degrees.
        Object().SetRotation(turnSpeed ? RotateTowards(Object().Rotation(), ahead, *turnSpeed * Frame::Delta())
                                       : ahead);
    }

    // A one-way run ends by distance, a loop by time. The time test needs a positive limit, so -1
    // keeps a loop going.
    const bool isOver = run.instruction == EndOfPath::Stop
                            ? run.distanceTravelled >= run.path->Length()
                            : run.timeToTravel > 0 && run.timeTravelled >= run.timeToTravel;
    if (isOver) Stop();
}

StatePtr FollowBezierPathState::OneTime(Handle<BezierPathAgent> agent, Handle<SplinePath> path, bool freezeZAxis) {
    return State<FollowBezierPathState>(std::move(agent), std::move(path), EndOfPath::Stop, -1.f, freezeZAxis);
}

StatePtr FollowBezierPathState::Loop(Handle<BezierPathAgent> agent, Handle<SplinePath> path, float seconds,
                                     bool freezeZAxis) {
    return State<FollowBezierPathState>(std::move(agent), std::move(path), EndOfPath::Loop, seconds, freezeZAxis);
}

FollowBezierPathState::FollowBezierPathState(Handle<BezierPathAgent> agent, Handle<SplinePath> path,
                                             EndOfPath instruction, float loopTimeToTravel, bool freezeZAxis)
    : agent(std::move(agent)),
      path(std::move(path)),
      instruction(instruction),
      loopTimeToTravel(loopTimeToTravel),
      freezeZAxis(freezeZAxis) {}

void FollowBezierPathState::PerformState(IStackStateMachine& machine) {
    const auto receiver = [this, held = machine.Hold()] {
        // `Stop` also calls this receiver when the state is interrupted; without the test the
        // machine would hear of a completion as well as of the interruption's own outcome.
        if (!interrupted) held.Complete();
    };
    if (instruction == EndOfPath::Stop) agent->MoveTillEnd(path, receiver, freezeZAxis);
    if (instruction == EndOfPath::Loop) agent->MoveLoop(path, loopTimeToTravel, receiver, freezeZAxis);
}

void FollowBezierPathState::InterruptAndComplete(IStackStateMachine& machine) {
    Interrupt();
    machine.StateCompleted(*this);
}

void FollowBezierPathState::Cancel(IStackStateMachine& machine) {
    Interrupt();
    machine.StateFailed(*this);
}

void FollowBezierPathState::Interrupt() {
    // The flag must be set before `Stop`, which calls the receiver at once.
    interrupted = true;
    if (agent) agent->Stop();
}

} // namespace Project
