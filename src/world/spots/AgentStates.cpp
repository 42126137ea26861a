/*
 * Implements the small steps from which spots build their trainings and resets. Each does its work
 * on entry and completes immediately, except the spin, which replaces itself with a timed list.
 * Navigation and the body's transform are separate here: a sequence stops navigation, poses the
 * body freely, and later joins the two again.
 */
#include "world/spots/AgentStates.h"

#include "app/Game.h"
#include "core/states/WaitStates.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "presentation/effects/EffectsManager.h"
#include "presentation/effects/VisualEffect.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/equipment/EquipmentController.h"

namespace Project {

void StopNavMeshUpdating::Enter(IStackStateMachine& machine) {
    agent->NavMeshAgent()->SetUpdating(false);
    machine.StateCompleted(*this);
}

void ResumeNavMeshUpdating::Enter(IStackStateMachine& machine) {
    // The warp comes before updating is switched on, so navigation resumes from the body's present
    // place. Without it, the agent keeps the position at which it was stopped.
    if (warpToTransform) agent->NavMeshAgent()->Warp(agent->Transform()->Position());
    agent->NavMeshAgent()->SetUpdating(true);
    machine.StateCompleted(*this);
}

void WarpToTarget::Enter(IStackStateMachine& machine) {
    transform->SetPose(target->Position(), target->Rotation());
    machine.StateCompleted(*this);
}

void SetAnimationsState::Enter(IStackStateMachine& machine) {
    AnimationCommandBuffer::PlayState(animator, stateHash, fadeTime);
    machine.StateCompleted(*this);
}

void StartSyncedAnimations::Enter(IStackStateMachine& machine) {
    AnimationCommandBuffer::PlayState(first, firstState);
    AnimationCommandBuffer::PlayState(second, secondState);
    machine.StateCompleted(*this);
}

void EquipState::Enter(IStackStateMachine& machine) {
    for (const TemplateRef& item : items) equipment->Equip(item);
    machine.StateCompleted(*this);
}

void DisarmAllState::Enter(IStackStateMachine& machine) {
    // A missing controller counts as empty hands, so a reset can still run to its end.
    if (equipment) equipment->DisarmAndReleaseAll();
    machine.StateCompleted(*this);
}

void ShowVzhuhEffect::Enter(IStackStateMachine& machine) {
    Game::EffectsManager().ShowVzhuh(agent->Transform()->Position());
    machine.StateCompleted(*this);
}

void VzhuhState::Enter(IStackStateMachine& machine) {
    // The puff appears as the spin starts, and the wait holds back the following step for the
    // whole duration.
    machine.ReplaceState({
        State<SetAnimationsState>(agent->Animator(), AnimHashes::VzhuhState),
        State<ShowVzhuhEffect>(agent),
        State<WaitState>(duration),
    });
}

void StopEffect::Enter(IStackStateMachine& machine) {
    if (effect) effect->Stop();
    machine.StateCompleted(*this);
}

} // namespace Project
