#pragma once

#include <string>

#include "core/states/StackState.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Behaviour.h"

namespace Project {

/// Switches to restricted input.
class DisableInputState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Switches to regular input.
class EnableInputState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Lets restricted input reach an object.
class AddAllowedGameObjectForInput final : public InstantState {
public:
    explicit AddAllowedGameObjectForInput(Handle<SceneObject> allowed) : allowed(std::move(allowed)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    Handle<SceneObject> allowed;
};

/// Stops restricted input from reaching an object.
class RemoveAllowedGameObjectForInput final : public InstantState {
public:
    explicit RemoveAllowedGameObjectForInput(Handle<SceneObject> restricted) : restricted(std::move(restricted)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    Handle<SceneObject> restricted;
};

/// Waits until the player has used the input object with a tag. If it restricts input, input stays restricted.
class InteractWithObjectState final : public InstantState {
public:
    InteractWithObjectState(std::string inputObjectTag, bool restrictOtherInteractions)
        : inputObjectTag(std::move(inputObjectTag)), restrictOtherInteractions(restrictOtherInteractions) {}
    void Enter(IStackStateMachine& machine) override;

private:
    std::string inputObjectTag;
    bool restrictOtherInteractions;
};

/// Reports a press anywhere on the screen, whatever is restricted.
class WaitForClickBehaviour final : public Behaviour {
public:
    Subject<> OnClick;

private:
    void OnUpdate() override;
};

/// Waits for a press anywhere on the screen.
class WaitForAnyClickState final : public WaitingState {
    Subscription StartWaiting(HeldState done) override;
};

} // namespace Project
