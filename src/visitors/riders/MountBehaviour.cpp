/*
 * Mount() takes the body off its own navigation and ties it to the horse's mount point, which
 * FollowHorse() copies late in each frame until Dismount() or OnDisable() ends the subscription.
 * The horse is told of its rider on both mounting and dismounting.
 */
#include "visitors/riders/MountBehaviour.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Frame.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/riders/SimpleHorseController.h"

namespace Project {

void MountBehaviour::Describe(Fields& fields) {
    fields.Optional("agent", agent);
    fields.Optional("anim", anim);
}

void MountBehaviour::OnCreated() {
    if (!agent) agent = Object().Get<NavMeshAgent>();
    if (!anim) anim = Object().GetInChildren<Animator>(Inactive::Include);
}

void MountBehaviour::Mount(Handle<SimpleHorseController> horse, bool isPrivateHorse) {
    // A seated rider has to dismount first; a second call changes nothing, not even the private
    // horse.
    if (isMounted) {
        const auto owner = Entity::Of(Object());
        return Log::Error("{} уже на лошади {}", owner ? owner->ToString() : Object().Name(),
                          currentHorse ? currentHorse->Object().Name() : "");
    }
    horse->OnMounted(*this);
    currentHorse = horse;
    if (isPrivateHorse) privateHorse = horse;
    agent->SetUpdating(false);
    isMounted = true;
    AnimationCommandBuffer::PlayState(anim, AnimHashes::Mounted);
    // Late in the frame, so that the rider doesn't trail the horse by a step.
    mountedSub = Frame::Every(Phase::LateUpdate).Subscribe([this] { FollowHorse(); }).AddTo(*this);
}

// Needs an earlier Mount() with isPrivateHorse, as nothing else fills privateHorse.
void MountBehaviour::MountPrivateHorse() {
    Mount(privateHorse, true);
}

void MountBehaviour::FollowHorse() {
    if (!currentHorse) return;
    const BezierPathAgent& gait = *currentHorse->pathAgent;
    // The path agent keeps its speed value while standing, so IsMoving decides whether the rider's
    // animation gets it or 0.
    anim->SetFloat(AnimHashes::Speed, gait.IsMoving.Value() ? gait.speed : 0);
    Object().SetPose(currentHorse->mountPoint->Position(), currentHorse->mountPoint->Rotation());
}

// Following stops before the body is placed, and the agent is warped to the point before it takes
// up updating again, so that it goes on from there and not from where the rider mounted.
void MountBehaviour::Dismount(const Handle<SceneObject>& point) {
    if (!isMounted) return;
    mountedSub.Dispose();
    if (const auto horse = std::exchange(currentHorse, nullptr)) horse->OnDismounted();
    Object().SetRotation(point->Rotation());
    agent->Warp(point->Position());
    agent->SetUpdating(true);
    AnimationCommandBuffer::PlayState(anim, AnimHashes::IdleState);
    isMounted = false;
}

void MountBehaviour::OnDisable() {
    mountedSub.Dispose();
    // This destroys the private horse's object, whether or not the rider is sitting on it.
    if (const auto horse = std::exchange(privateHorse, nullptr)) horse->Disable();
    currentHorse = nullptr;
}

// Completes on foot too, where Dismount() returns early.
void DismountState::Enter(IStackStateMachine& machine) {
    mount->Dismount(point);
    machine.StateCompleted(*this);
}

} // namespace Project
