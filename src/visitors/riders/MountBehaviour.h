#pragma once

#include "core/controllers/EntityBehaviour.h"
#include "core/states/StackState.h"

namespace Engine {
class Animator;
class NavMeshAgent;
} // namespace Engine

namespace Project {

class SimpleHorseController;

/// Seats its body on a horse and takes it off again.
class MountBehaviour final : public EntityBehaviour {
public:
    void Describe(Fields& fields) override;

    /// A private horse is the rider's own, and goes when the body does.
    void Mount(Handle<SimpleHorseController> horse, bool isPrivateHorse = false);
    void MountPrivateHorse();
    /// Does nothing on foot.
    void Dismount(const Handle<SceneObject>& point);
    void DebugDismount() { Dismount(&Object()); }

    bool IsMounted() const { return isMounted; }
    const Handle<SimpleHorseController>& PrivateHorse() const { return privateHorse; }
    bool HasPrivateHorse() const { return static_cast<bool>(privateHorse); }

private:
    void OnCreated() override;
    void OnDisable() override;
    void FollowHorse();

    Handle<NavMeshAgent> agent;
    Handle<Animator> anim;
    Handle<SimpleHorseController> privateHorse;
    Handle<SimpleHorseController> currentHorse;
    bool isMounted = false;
    Subscription mountedSub;
};

/// Takes a rider off the horse at a point.
class DismountState final : public InstantState {
public:
    DismountState(Handle<MountBehaviour> mount, Handle<SceneObject> point)
        : mount(std::move(mount)), point(std::move(point)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    Handle<MountBehaviour> mount;
    Handle<SceneObject> point;
};

} // namespace Project
