/*
 * Runs a single exercise from approach to finish. The visitor walks up, pays, spins, is moved to
 * the training point and exercises with props, particles and a progress fill for the location's
 * training duration. Derived spots add steps through TrainingStates and ResetStates, while the
 * order around them is fixed. A forced reset repeats the clean-up in a sequence of its own, so the
 * clean-up has to work from whatever point the training had reached.
 */
#include "world/spots/SimpleTrainingSpot.h"

#include "app/Game.h"
#include "core/states/SequenceSSM.h"
#include "core/states/WaitStates.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/effects/CoinEffects.h"
#include "presentation/effects/EffectsManager.h"
#include "presentation/effects/FillEffects.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/equipment/ArcherController.h"
#include "visitors/equipment/EquipmentController.h"
#include "world/locations/LocationBehaviour.h"
#include "world/locations/LocationInstance.h"
#include "world/spots/AgentStates.h"

namespace Project {
namespace {

/// Waits for as long as the location's trainings take at the moment that it begins.
class WaitForTrainingDuration final : public InstantState {
public:
    explicit WaitForTrainingDuration(Handle<LocationBehaviour> location) : location(std::move(location)) {}

    void Enter(IStackStateMachine& machine) override {
        // The duration is read on entry, not when the list is built. If it changes from 10 to 8
        // seconds during the payment or the spin, the wait is 8.
        machine.ReplaceState(State<WaitTimerState>(location->Location().ActualTrainingDuration()));
    }

private:
    Handle<LocationBehaviour> location;
};

} // namespace

void SimpleTrainingSpot::Describe(Fields& fields) {
    fields("approachPoint", approachPoint);
    fields("trainingPoint", trainingPoint);
    fields.Optional("animator", animator);
    fields("guestAnimation", guestAnimation);
    fields.Optional("assets", assets);
    fields.Optional("particles", particles);
}

void SimpleTrainingSpot::PerformState() {
    WalkTo(*approachPoint, [this] {
        // Such a spot starts by itself on arrival; otherwise the location is told and
        // StartTraining is left to it.
        if (startOnApproach) return StartTraining();
        locationBehaviour->OnTrainingReadyToStart(*this);
    });
}

void SimpleTrainingSpot::StartTraining() {
    // The warp comes after the spin and before the puff, which reads the agent's position on entry
    // and so appears at the training point. Effects start just before the timed wait and stop
    // right after it, and the props go before navigation resumes.
    RunTraining({
        State<StopNavMeshUpdating>(agent),
        Payment(),
        State<SetAnimationsState>(agent->Animator(), AnimHashes::VzhuhState),
        State<WaitState>(VzhuhSeconds),
        State<WarpToTarget>(agent->Transform(), trainingPoint),
        State<ShowVzhuhEffect>(agent),
        TrainingStates(),
        State<StartSyncedAnimations>(agent->Animator(), guestAnimation, animator, AnimHashes::ActionState),
        State<EquipState>(assets, agent->EquipmentController()),
        State<ActionState>([self = Handle(this)] { self->StartEffects(); }),
        State<WaitForTrainingDuration>(locationBehaviour),
        State<ActionState>([self = Handle(this)] { self->StopEffects(); }),
        State<DisarmAllState>(agent->EquipmentController()),
        State<ResumeNavMeshUpdating>(agent),
        State<SetAnimationsState>(animator, AnimHashes::IdleState),
    });
}

void SimpleTrainingSpot::OnForceReset() {
    // Unlike the normal ending, this also sets the visitor to Idle, since the exercise animation
    // may be cut off midway.
    SequenceSSM::CreateAndRun({
        ResetStates(),
        State<ActionState>([self = Handle(this)] { self->StopEffects(); }),
        State<DisarmAllState>(agent->EquipmentController()),
        State<StartSyncedAnimations>(agent->Animator(), AnimHashes::IdleState, animator, AnimHashes::IdleState),
        State<ResumeNavMeshUpdating>(agent),
    });
}

Vec3 SimpleTrainingSpot::EffectPosition() const {
    return approachPoint->Position() + TossACoinEffect::EffectOffset;
}

void SimpleTrainingSpot::StartEffects() {
    for (const auto& system : particles) system->Play();
    // A group shows one fill for everybody.
    if (Location().IsGroup()) return;
    // Takes the same duration as the wait that follows, so the fill and the exercise end together.
    trainingEffect = Game::EffectsManager().ShowProgress(trainingPoint->Position() + FillImageEffect::GroundOffset,
                                                         Location().ActualTrainingDuration());
}

void SimpleTrainingSpot::StopEffects() {
    for (const auto& system : particles) system->Stop();
    // The handle is cleared as it is taken, so a reset after a normal ending finds null and
    // doesn't stop the same effect twice. It is also null for groups.
    if (const auto effect = std::exchange(trainingEffect, nullptr)) effect->Stop();
}

void ArcheryTrainingSpot::Describe(Fields& fields) {
    // Keeps the approach point, animation and other common fields bound; the archery fields come
    // on top.
    SimpleTrainingSpot::Describe(fields);
    fields.Optional("targets", targets);
    fields.Optional("arrowAsset", arrowAsset);
}

StatePtr ArcheryTrainingSpot::TrainingStates() {
    // The archer is looked up when the step runs, not when the list is built. A body without one
    // skips the targets and the training goes on.
    return State<ActionState>([self = Handle(this)] {
        if (const auto archer = self->agent->Transform()->GetInChildren<ArcherController>()) {
            archer->SetTargets(self->targets, self->arrowAsset);
        }
    });
}

} // namespace Project
