/*
 * Plays the walk animation and sends the mover to a destination; arrival, reported by the mover's
 * callback, brings back the idle pose and completes the state. Interrupting and cancelling both
 * halt the mover and differ in whether the machine hears of success or failure. The derived states
 * supply the mover, the animator and the destination.
 */
#include "visitors/agents/MoveState.h"

#include "app/Game.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/agents/MoveToTargetBehaviour.h"
#include "visitors/guests/GuestGenerator.h"

namespace Project {

void WalkingState::PerformState(IStackStateMachine& machine) {
    AnimationCommandBuffer::PlayState(GetAnimator(), AnimHashes::WalkState, fadeTime);
    // The callback can run before MoveTo returns, when the body is already there or finds no path.
    GetMover()->MoveTo(Destination(), [this, held = machine.Hold()] {
        StandIdle();
        held.Complete();
    });
}

void WalkingState::InterruptAndComplete(IStackStateMachine& machine) {
    Halt();
    machine.StateCompleted(*this);
}

void WalkingState::Cancel(IStackStateMachine& machine) {
    Halt();
    machine.StateFailed(*this);
}

void WalkingState::CompleteOnStart(IStackStateMachine& machine) {
    StandIdle();
    machine.StateCompleted(*this);
}

void WalkingState::Halt() const {
    // This drops the callback given to MoveTo, so a halted walk can't complete the state later.
    if (const auto mover = GetMover()) mover->InterruptMovement();
    StandIdle();
}

void WalkingState::StandIdle() const {
    AnimationCommandBuffer::PlayState(GetAnimator(), AnimHashes::IdleState);
}

MoveState::MoveState(Handle<SceneObject> target, AgentRef agent, float fadeTime)
    : WalkingState(fadeTime), target(std::move(target)), agent(std::move(agent)) {}

Handle<MoveToTargetBehaviour> MoveState::GetMover() const {
    // Following the reference of an agent that has gone would throw, whereas Halt copes with a
    // null mover.
    return agent ? agent->MoveToTargetBehaviour() : nullptr;
}

Handle<Animator> MoveState::GetAnimator() const {
    return agent ? agent->Animator() : nullptr;
}

Vec3 MoveState::Destination() const {
    return target->Position();
}

DraftMoveState::DraftMoveState(Handle<MoveToTargetBehaviour> mover, Handle<Animator> animator)
    : WalkingState(-1), mover(std::move(mover)), animator(std::move(animator)) {}

Vec3 DraftMoveState::Destination() const {
    return Game::GuestGenerator().GuestGeneratorBehaviour()->RandomSpawnTransform()->Position();
}

} // namespace Project
