#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/states/StackState.h"
#include "engine/content/Asset.h"

namespace Project {

enum class UiElementType : std::int32_t;

/// One step of a scenario, set up in content. What runs is a fresh copy with the fields that `Describe` lists.
class ScenarioStep : public Asset, public IStackState, public std::enable_shared_from_this<ScenarioStep> {
public:
    /// Logs that the message can't be handled.
    void HandleMessage(IStackStateMachine& machine, std::string_view context) override;

    std::shared_ptr<ScenarioStep> FreshCopy() const;
    static StateList FreshCopies(const std::vector<std::shared_ptr<ScenarioStep>>& steps);

protected:
    /// A step that locks or shows something says how to take that back, in case a later step fails.
    static void UndoOnFailure(IStackStateMachine& machine, std::string what, std::function<void()> undo);
    static void HideOnFailure(IStackStateMachine& machine, UiElementType shown);
    /// The step that takes it back in the ordinary way says so.
    static void ForgetUndo(IStackStateMachine& machine, const std::string& what);

private:
    std::string originalId;
};

/// A condition for a scenario to start. It can also be a step, which waits for that condition.
class ScenarioTrigger : public ScenarioStep {
public:
    void Enter(IStackStateMachine& machine) override;
    void HandleMessage(IStackStateMachine& machine, std::string_view context) override;

    /// Starts watching, with `.AddTo(*this)`. It may fire at once.
    virtual void Enable(Entity& activator) = 0;
    virtual void Cancel() { watching.Clear(); }

    Lifetime& GetLifetime() { return watching; }

    std::function<void()> OnTrigger;

protected:
    void InvokeOnTrigger();

private:
    std::weak_ptr<IStackStateMachine> stackStateMachine;
    Lifetime watching;
};

/// Several steps under one name.
class CompositeStep final : public ScenarioStep {
public:
    void Describe(Fields& fields) override;
    void Enter(IStackStateMachine& machine) override { machine.ReplaceState(FreshCopies(steps)); }

private:
    std::vector<std::shared_ptr<ScenarioStep>> steps;
};

} // namespace Project
