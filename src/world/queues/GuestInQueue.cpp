/*
 * Walks a visitor to a spot in the queue and keeps them there until the queue sends them on or the
 * state is interrupted. The queue can call MoveToPositionInQueue and ExitQueue before the state
 * has begun, so a new target or a next state is kept until PerformState picks it up.
 */
#include "world/queues/GuestInQueue.h"

#include "engine/animation/Animator.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/agents/MoveToTargetBehaviour.h"

namespace Project {

void GuestInQueue::PerformState(IStackStateMachine& machine) {
    if (earlyExit) return machine.ReplaceState(std::move(earlyExit));
    isActive = true;
    Walk();
}

void GuestInQueue::InterruptAndComplete(IStackStateMachine& machine) {
    // Read through HasGivenUp, by which the queue drops this visitor at its next dequeue.
    interrupted = true;
    Halt();
    machine.StateCompleted(*this);
}

void GuestInQueue::Cancel(IStackStateMachine& machine) {
    interrupted = true;
    Halt();
    machine.StateFailed(*this);
}

void GuestInQueue::MoveToPositionInQueue(const Handle<SceneObject>& position) {
    // The queue repeats positions on every dequeue, so an unchanged one must not restart the walk.
    if (position == target) return;
    target = position;
    if (isActive) Walk();
}

void GuestInQueue::ExitQueue(StatePtr nextState) {
    Halt();
    target = nullptr;
    if (const auto machine = stateMachine.lock()) return machine->ReplaceState(std::move(nextState));
    earlyExit = std::move(nextState);
}

void GuestInQueue::Walk() const {
    const auto animator = agent->Animator();
    AnimationCommandBuffer::PlayState(animator, AnimHashes::WalkState);
    agent->MoveToTargetBehaviour()->MoveTo(
        target->Position(), [animator] { AnimationCommandBuffer::PlayState(animator, AnimHashes::IdleState); });
}

void GuestInQueue::Halt() {
    // Clearing the flag as it is read means that a state that hasn't begun, or was already halted,
    // leaves the agent's movement alone.
    if (std::exchange(isActive, false)) agent->MoveToTargetBehaviour()->InterruptMovement();
}

} // namespace Project
