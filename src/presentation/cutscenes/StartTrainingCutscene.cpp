/*
 * Starts a body's training when it is enabled and returns the spot's animator to idle when it is
 * disabled. The spot is looked up among the parents and remembered for the way back. A two-state
 * sequence then starts the synced animations and equips the body with the spot's assets.
 */
#include "presentation/cutscenes/StartTrainingCutscene.h"

#include "core/states/SequenceSSM.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/equipment/ArcherController.h"
#include "visitors/equipment/EquipmentController.h"
#include "world/spots/AgentStates.h"
#include "world/spots/SimpleTrainingSpot.h"

namespace Project {

void StartTrainingCutscene::OnEnable() {
    trainingSpot = Object().GetInParents<SimpleTrainingSpot>();
    if (!trainingSpot) return;
    // Only an archery spot has targets and arrows, so only there does the body need an
    // ArcherController.
    if (const auto archery = trainingSpot.As<ArcheryTrainingSpot>()) {
        Object().Get<ArcherController>()->SetTargets(archery->targets, archery->arrowAsset);
    }
    SequenceSSM::CreateAndRun({
        State<StartSyncedAnimations>(Object().GetInChildren<Animator>(), trainingSpot->guestAnimation,
                                     trainingSpot->animator, AnimHashes::ActionState),
        State<EquipState>(trainingSpot->assets, Object().Get<EquipmentController>()),
    });
}

void StartTrainingCutscene::OnDisable() {
    if (trainingSpot && trainingSpot->animator) trainingSpot->animator->Play(AnimHashes::IdleState);
}

} // namespace Project
