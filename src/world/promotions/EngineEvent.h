#pragma once

#include "core/Namespaces.h"
#include "core/states/StackState.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Fields;
class ParticleSystem;
class SceneObject;
} // namespace Engine

namespace Project {

/// What content wants to happen in the scene at some moment of a flow.
struct EngineEvent {
    void Describe(Fields& fields);
    void Invoke() const;

    std::vector<Handle<SceneObject>> show;
    std::vector<Handle<SceneObject>> hide;
    std::vector<Handle<ParticleSystem>> play;
    std::vector<Handle<ParticleSystem>> stop;
};

/// The step of a flow that invokes an event.
class InvokeEngineEvent final : public InstantState {
public:
    explicit InvokeEngineEvent(EngineEvent event) : event(std::move(event)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    EngineEvent event;
};

} // namespace Project
