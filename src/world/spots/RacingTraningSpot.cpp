/*
 * Gives a racing spot its horse and takes a visitor through mounting, riding and dismounting. The
 * horse is loaded when the spot becomes available, and a visitor who arrives earlier waits for it
 * in Mount. Once in the saddle the visitor is reported ready, and the location calls
 * StartTraining. Retiring the spot resets it, gives up the horse and blocks further loads.
 */
#include "world/spots/RacingTraningSpot.h"

#include "app/Game.h"
#include "core/utilities/Lists.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/navigation/SplinePath.h"
#include "presentation/effects/CoinEffects.h"
#include "presentation/effects/EffectsManager.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/riders/BezierPathAgent.h"
#include "visitors/riders/MountBehaviour.h"
#include "visitors/riders/SimpleHorseController.h"
#include "world/cities/City.h"
#include "world/locations/LocationBehaviour.h"
#include "world/locations/LocationInstance.h"
#include "world/spots/AgentStates.h"

namespace Project {
namespace {

constexpr float SecondsToSettleInSaddle = 0.5f;

} // namespace

void RacingTraningSpot::Describe(Fields& fields) {
    fields("riderApproachPoint", riderApproachPoint);
    fields("horseIdlePoint", horseIdlePoint);
    fields("path", path);
    fields("horsesAssets", horsesAssets);
    fields.Optional("effectPosition", effectPosition);
}

void RacingTraningSpot::OnStateChanged() {
    // A valid load means that a horse is on its way or already here, so repeated state changes
    // don't bring a second one.
    if (SpotState() != TrainingSpotState::Available || horseLoad.IsValid() || retired) return;
    horseLoad = InstantiateAsync(RandomElement(horsesAssets), horseIdlePoint->Position(), horseIdlePoint->Rotation(),
                                 Game::City().GuestsRoot());
    horseLoad.AddTo(*this).Then([this](const Handle<SceneObject>& loaded) {
        if (!loaded) return;
        loaded->SetActive(true);
        horse = loaded->Get<SimpleHorseController>();
    });
}

void RacingTraningSpot::PerformState() {
    WalkTo(*riderApproachPoint, [this] { StartRoutine(Mount()); });
}

Routine RacingTraningSpot::Mount() {
    AnimationCommandBuffer::PlayState(agent->Animator(), AnimHashes::VzhuhState);
    co_await Wait::Seconds(VzhuhSeconds);
    // Continues at once if the horse is already loaded. If loading failed, horse is still null and
    // the visit is force-completed, as there is nothing to ride.
    co_await horseLoad;
    if (!horse) {
        ForceComplete();
        co_return;
    }

    // Shown before mounting, so the puff is placed where the visitor stood on foot.
    Game::EffectsManager().ShowVzhuh(agent->Transform()->Position());
    agent->MountBehaviour()->Mount(horse, /*isPrivateHorse*/ false);
    co_await Wait::Seconds(SecondsToSettleInSaddle);
    locationBehaviour->OnTrainingReadyToStart(*this);
}

void RacingTraningSpot::StartTraining() {
    horse->TransitionToGalloping();
    // The rider gets off at the approach point before the horse is put back on its idle point,
    // ready for the next visitor.
    RunTraining({
        Payment(),
        FollowBezierPathState::Loop(horse->pathAgent, path, Location().ActualTrainingDuration(), /*freezeZAxis*/ false),
        State<DismountState>(agent->MountBehaviour(), riderApproachPoint),
        State<WarpToTarget>(&horse->Object(), horseIdlePoint),
    });
}

void RacingTraningSpot::OnForceReset() {
    // Stops a Mount still in progress, which could otherwise seat the visitor after the reset.
    StopAllRoutines();
    agent->MountBehaviour()->Dismount(riderApproachPoint);
    // The reset may come before the horse has loaded.
    if (horse) horse->Object().SetPose(horseIdlePoint->Position(), horseIdlePoint->Rotation());
}

Vec3 RacingTraningSpot::EffectPosition() const {
    return effectPosition ? effectPosition->Position() : riderApproachPoint->Position() + TossACoinEffect::EffectOffset;
}

void RacingTraningSpot::Retire() {
    // Set first, because releasing the load makes it invalid, and a later change to Available
    // would then load a new horse. The reset comes before the horse is given up, as it still has
    // to put it back.
    retired = true;
    ForceReset();
    if (const auto leaving = std::exchange(horse, nullptr)) leaving->Disable();
    horseLoad.Release();
}

} // namespace Project
