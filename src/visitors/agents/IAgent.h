#pragma once

#include <memory>

#include "core/Namespaces.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Animator;
class NavMeshAgent;
class SceneObject;
} // namespace Engine

namespace Project {

class EquipmentController;
class MountBehaviour;
class MoveToTargetBehaviour;

/// Anyone who walks the city and can be taken by a facility: a guest, a hero, the patron, a pet.
/// The parts of a body are null until it has loaded.
class IAgent {
public:
    IAgent() = default;
    IAgent(const IAgent&) = delete;
    IAgent& operator=(const IAgent&) = delete;
    virtual ~IAgent() = default;

    virtual Handle<Project::MoveToTargetBehaviour> MoveToTargetBehaviour() const = 0;
    /// The one that the mover drives.
    virtual Handle<Engine::NavMeshAgent> NavMeshAgent() const;
    virtual Handle<Project::EquipmentController> EquipmentController() const = 0;
    virtual Handle<Engine::Animator> Animator() const = 0;
    /// The body.
    virtual Handle<SceneObject> Transform() const = 0;
    virtual Handle<Project::MountBehaviour> MountBehaviour() const = 0;
    /// Only a premium agent's payments are multiplied by its price factor.
    virtual bool IsPremium() const = 0;
    virtual float PriceFactor() const = 0;

private:
    friend class AgentRef;

    /// Owns nothing: references watch it to learn that the agent has gone.
    std::shared_ptr<IAgent> presence{this, [](IAgent*) {}};
};

/// A weak pointer to an agent, be it a controller or a behaviour. Following it once the agent has gone throws.
class AgentRef {
public:
    AgentRef() = default;
    AgentRef(std::nullptr_t) {}
    AgentRef(IAgent& agent) : agent(agent.presence) {}

    IAgent* Get() const { return agent.lock().get(); }
    explicit operator bool() const { return !agent.expired(); }
    IAgent& operator*() const { return *operator->(); }
    IAgent* operator->() const {
        if (agent.expired()) ThrowNullHandle();
        return Get();
    }
    bool operator==(const AgentRef& other) const { return Get() == other.Get(); }

private:
    std::weak_ptr<IAgent> agent;
};

} // namespace Project
