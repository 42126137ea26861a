#pragma once

#include "core/states/StackState.h"
#include "engine/base/Math.h"
#include "visitors/agents/IAgent.h"

namespace Project {

/// A walk on the navigation mesh, with its animation.
class WalkingState : public InterruptibleState {
protected:
    explicit WalkingState(float fadeTime) : fadeTime(fadeTime) {}

    virtual Handle<MoveToTargetBehaviour> GetMover() const = 0;
    virtual Handle<Animator> GetAnimator() const = 0;
    virtual Vec3 Destination() const = 0;

private:
    void PerformState(IStackStateMachine& machine) override;
    void InterruptAndComplete(IStackStateMachine& machine) override;
    void Cancel(IStackStateMachine& machine) override;
    void CompleteOnStart(IStackStateMachine& machine) override;
    void Halt() const;
    void StandIdle() const;

    float fadeTime;
};

/// Walks an agent to where the target stands when the state begins. A negative fade starts the walk at once.
class MoveState final : public WalkingState {
public:
    MoveState(Handle<SceneObject> target, AgentRef agent, float fadeTime = -1);

private:
    Handle<MoveToTargetBehaviour> GetMover() const override;
    Handle<Animator> GetAnimator() const override;
    Vec3 Destination() const override;

    Handle<SceneObject> target;
    AgentRef agent;
};

/// Walks a body that is no agent to one of the points where guests appear inside the gym.
class DraftMoveState final : public WalkingState {
public:
    DraftMoveState(Handle<MoveToTargetBehaviour> mover, Handle<Animator> animator);

private:
    Handle<MoveToTargetBehaviour> GetMover() const override { return mover; }
    Handle<Animator> GetAnimator() const override { return animator; }
    Vec3 Destination() const override;

    Handle<MoveToTargetBehaviour> mover;
    Handle<Animator> animator;
};

} // namespace Project
