#pragma once

#include "core/states/StackState.h"
#include "engine/animation/AnimHash.h"
#include "engine/content/Asset.h"
#include "visitors/agents/IAgent.h"

// The small steps that trainings and visits to the lockers room are made of.

namespace Project {

class VisualEffect;

/// Frees an agent's body from its navigation, so that it can be put anywhere.
class StopNavMeshUpdating final : public InstantState {
public:
    explicit StopNavMeshUpdating(AgentRef agent) : agent(std::move(agent)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    AgentRef agent;
};

/// Joins body and navigation again: where the body is now, or else where it left off.
class ResumeNavMeshUpdating final : public InstantState {
public:
    explicit ResumeNavMeshUpdating(AgentRef agent, bool warpToTransform = false)
        : agent(std::move(agent)), warpToTransform(warpToTransform) {}
    void Enter(IStackStateMachine& machine) override;

private:
    AgentRef agent;
    bool warpToTransform;
};

/// Gives one object the pose of another.
class WarpToTarget final : public InstantState {
public:
    WarpToTarget(Handle<SceneObject> transform, Handle<SceneObject> target)
        : transform(std::move(transform)), target(std::move(target)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    Handle<SceneObject> transform;
    Handle<SceneObject> target;
};

/// Plays an animation; at once if the fade is negative.
class SetAnimationsState final : public InstantState {
public:
    SetAnimationsState(Handle<Animator> animator, AnimHash stateHash, float fadeTime = -1)
        : animator(std::move(animator)), stateHash(stateHash), fadeTime(fadeTime) {}
    void Enter(IStackStateMachine& machine) override;

private:
    Handle<Animator> animator;
    AnimHash stateHash;
    float fadeTime;
};

/// Starts two animations in the same frame.
class StartSyncedAnimations final : public InstantState {
public:
    StartSyncedAnimations(Handle<Animator> first, AnimHash firstState, Handle<Animator> second, AnimHash secondState)
        : first(std::move(first)), second(std::move(second)), firstState(firstState), secondState(secondState) {}
    void Enter(IStackStateMachine& machine) override;

private:
    Handle<Animator> first;
    Handle<Animator> second;
    AnimHash firstState;
    AnimHash secondState;
};

/// Puts props in a body's hands.
class EquipState final : public InstantState {
public:
    EquipState(std::vector<TemplateRef> items, Handle<EquipmentController> equipment)
        : items(std::move(items)), equipment(std::move(equipment)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    std::vector<TemplateRef> items;
    Handle<EquipmentController> equipment;
};

/// Empties a body's hands.
class DisarmAllState final : public InstantState {
public:
    explicit DisarmAllState(Handle<EquipmentController> equipment) : equipment(std::move(equipment)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    Handle<EquipmentController> equipment;
};

/// Shows the puff of a quick change where an agent stands.
class ShowVzhuhEffect final : public InstantState {
public:
    explicit ShowVzhuhEffect(AgentRef agent) : agent(std::move(agent)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    AgentRef agent;
};

/// An agent spins in a puff for a while.
class VzhuhState final : public InstantState {
public:
    VzhuhState(AgentRef agent, float duration) : agent(std::move(agent)), duration(duration) {}
    void Enter(IStackStateMachine& machine) override;

private:
    AgentRef agent;
    float duration;
};

/// Stops an effect, if there is one.
class StopEffect final : public InstantState {
public:
    explicit StopEffect(Handle<VisualEffect> effect) : effect(std::move(effect)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    Handle<VisualEffect> effect;
};

} // namespace Project
