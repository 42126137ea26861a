/*
 * Links a path agent's movement to the horse's animator. The speed itself lives in the path agent,
 * where it is either set at once or tweened, and while the horse moves it is scaled and passed to
 * the animator every frame.
 */
#include "visitors/riders/SimpleHorseController.h"

#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/riders/MountBehaviour.h"

namespace Project {

void HorsesComponent::Describe(Fields& fields) {
    fields("assets", assets);
}

void SimpleHorseController::Describe(Fields& fields) {
    fields.Optional("anim", anim);
    fields.Optional("pathAgent", pathAgent);
    fields("mountPoint", mountPoint);
    fields.Optional("animationSpeedFactor", animationSpeedFactor);
    fields.Optional("gallopSpeed", gallopSpeed);
    fields.Optional("walkingSpeed", walkingSpeed);
    fields.Optional("speedTransition", speedTransition);
}

void SimpleHorseController::OnCreated() {
    if (!anim) anim = Object().GetInChildren<Animator>(Inactive::Include);
    if (!pathAgent) pathAgent = Object().GetInChildren<BezierPathAgent>(Inactive::Include);
}

void SimpleHorseController::OnStart() {
    pathAgent->pathAgent = static_cast<IPathAgent*>(this);
    pathAgent->IsMoving
        .Subscribe([this](bool isMoving) {
            // Dropping the old subscription first keeps at most one per-frame update running, and
            // none while the horse stands.
            sub.Dispose();
            anim->SetInteger(AnimHashes::hash_State, isMoving ? MovingState : IdleState);
            if (!isMoving) return;
            sub = Frame::Every().Subscribe([this] { anim->SetFloat(AnimHashes::Speed, Speed()); }).AddTo(*this);
        })
        .AddTo(*this);
}

// Replaces a transition still under way, so that two tweens never write the same speed. With the
// default values, going from gallop to walk passes 15 halfway, between 20 and 10.
void SimpleHorseController::TransitionTo(float speed, float delay) {
    KillTween();
    tween = Tweens::Field(*pathAgent, pathAgent->speed, speed, speedTransition).SetEase(Ease::Linear).SetDelay(delay);
}

void SimpleHorseController::SetSpeed(float speed) {
    // A running tween would overwrite the new speed on its next step.
    KillTween();
    pathAgent->speed = speed;
}

void SimpleHorseController::OnMounted(MountBehaviour& value) {
    rider = &value;
}

// The frame subscription and the tween both work on the path agent, so they end before the object
// is destroyed.
void SimpleHorseController::Disable() {
    sub.Dispose();
    KillTween();
    rider = nullptr;
    Object().Destroy();
}

} // namespace Project
