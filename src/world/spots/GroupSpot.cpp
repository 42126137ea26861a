/*
 * Lets a visitor walk up, report to the location and wait until the location starts the run for
 * the group. The training then places the body on the apparatus and plays both animations
 * together; a reset puts the apparatus and navigation back.
 */
#include "world/spots/GroupSpot.h"

#include "core/states/SequenceSSM.h"
#include "core/states/WaitStates.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "presentation/effects/CoinEffects.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "world/locations/LocationBehaviour.h"
#include "world/spots/AgentStates.h"

namespace Project {

void GroupSpot::Describe(Fields& fields) {
    fields("approachPoint", approachPoint);
    fields("trainingPoint", trainingPoint);
    fields.Optional("animator", animator);
}

void GroupSpot::PerformState() {
    WalkTo(*approachPoint, [this] { locationBehaviour->OnTrainingReadyToStart(*this); });
}

void GroupSpot::StartTraining() {
    // Navigation stops before the warp, or it could pull the body off the training point. Resuming
    // without a warp returns the agent to where it was stopped.
    RunTraining({
        State<StopNavMeshUpdating>(agent),
        State<WarpToTarget>(agent->Transform(), trainingPoint),
        State<StartSyncedAnimations>(agent->Animator(), AnimHashes::RunState, animator, AnimHashes::ActionState),
        State<WaitState>(duration),
        State<ResumeNavMeshUpdating>(agent),
        State<SetAnimationsState>(animator, AnimHashes::IdleState),
    });
}

void GroupSpot::OnForceReset() {
    // Runs apart from the training's own list, whose closing steps may not have been reached.
    SequenceSSM::CreateAndRun({
        State<SetAnimationsState>(animator, AnimHashes::IdleState),
        State<ResumeNavMeshUpdating>(agent),
    });
}

Vec3 GroupSpot::EffectPosition() const {
    return approachPoint->Position() + TossACoinEffect::EffectOffset;
}

} // namespace Project
