#pragma once

#include <functional>
#include <memory>

#include "core/Namespaces.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Project {

struct MovementInfo;

/// Drives a navigation agent through one movement at a time.
class MovementAgentBehaviour : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The one that content names, or else its own object's.
    const Handle<Engine::NavMeshAgent>& NavMeshAgent() const;
    bool PerformingMovement() const { return performingMovement; }
    bool TargetAlreadyReached(Vec3 target) const;

    /// The callback is dropped.
    virtual void InterruptMovement();
    /// The callback may start the next movement.
    void CompleteMovement();

protected:
    /// Takes the place of the movement before.
    void BeginMovement(std::function<void()> callback);

    std::shared_ptr<MovementInfo> movementInfo;

private:
    void OnDisable() override { InterruptMovement(); }

    mutable Handle<Engine::NavMeshAgent> navMeshAgent;
    std::function<void()> movementComplete;
    bool performingMovement = false;
};

/// Walks its body to a point and calls back on arrival.
class MoveToTargetBehaviour final : public MovementAgentBehaviour {
public:
    /// Calls back at once if the body is there already or has no way there.
    void MoveTo(Vec3 position, std::function<void()> callback = {});
    void WarpTo(Vec3 position, std::function<void()> callback = {});
    bool CheckForComplete() const;
    void InterruptMovement() override;

private:
    void ReturnToNavMesh();
};

/// Halts its body.
class StopBehaviour final : public MovementAgentBehaviour {
public:
    void Stop(const std::function<void()>& callback = {});
};

} // namespace Project
