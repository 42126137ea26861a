/*
 * Gives steps and triggers their shared behaviour: copying them from content, recording how to
 * take back their effects, and letting a trigger serve in two roles. Undo actions are stored in
 * the Scenario that owns the machine's entity, which runs them if the sequence fails.
 */
#include "app/scenarios/ScenarioStep.h"

#include "app/scenarios/Scenario.h"
#include "core/utilities/CloneCreator.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"
#include "presentation/ui/UiManager.h"

namespace Project {

void ScenarioStep::HandleMessage(IStackStateMachine& machine, std::string_view context) {
    Log::Error(
        "Шаг сценария {}, {} в стейт-машине {} получил сообщение с контекстом {}, которое не может быть "
        "обработано",
        TypeName(typeid(*this)), originalId, machine.GetEntity().ToString(), context);
}

std::shared_ptr<ScenarioStep> ScenarioStep::FreshCopy() const {
    auto copy = std::static_pointer_cast<ScenarioStep>(CloneCreator::DeepClonesObject(*this));
    // The copy remembers the id of the step it came from, which HandleMessage puts in the log.
    copy->originalId = Id();
    return copy;
}

StateList ScenarioStep::FreshCopies(const std::vector<std::shared_ptr<ScenarioStep>>& steps) {
    StateList copies;
    for (const auto& step : steps) {
        if (step) copies.push_back(step->FreshCopy());
    }
    return copies;
}

void ScenarioStep::UndoOnFailure(IStackStateMachine& machine, std::string what, std::function<void()> undo) {
    const auto scenario = machine.GetEntity().ExistingMainController<Scenario>();
    // A second undo under the same key replaces the first, and without a Scenario on the entity
    // nothing is recorded.
    if (scenario) scenario->undoOnFailure[std::move(what)] = std::move(undo);
}

void ScenarioStep::HideOnFailure(IStackStateMachine& machine, UiElementType shown) {
    UndoOnFailure(machine, "shown " + EnumName(shown), [shown] {
        if (const auto ui = UiManager::Instance()) ui->HideUiElements(shown);
    });
}

void ScenarioStep::ForgetUndo(IStackStateMachine& machine, const std::string& what) {
    if (const auto scenario = machine.GetEntity().ExistingMainController<Scenario>())
        scenario->undoOnFailure.erase(what);
}

void ScenarioTrigger::Enter(IStackStateMachine& machine) {
    // The machine is stored before Enable, because a trigger that fires at once needs it to
    // complete the step.
    stackStateMachine = machine.weak_from_this();
    Enable(machine.GetEntity());
}

void ScenarioTrigger::HandleMessage(IStackStateMachine& machine, std::string_view context) {
    if (!Interruption::Ends(context)) return ScenarioStep::HandleMessage(machine, context);
    // An interrupted trigger drops its watchers, machine and listener before it reports failure,
    // so it can't complete the step afterwards.
    Cancel();
    stackStateMachine.reset();
    OnTrigger = nullptr;
    machine.StateFailed(*this);
}

void ScenarioTrigger::InvokeOnTrigger() {
    // The listener may end the scenario, which clears OnTrigger and lets go of this trigger, so
    // both the object and the function are held until the call returns.
    const auto pinned = shared_from_this();
    // Set only when the trigger runs as a step; taking it out means that a second firing can't
    // complete the step twice.
    if (const auto machine = std::exchange(stackStateMachine, {}).lock()) machine->StateCompleted(*this);
    if (const auto listener = OnTrigger) listener();
}

void CompositeStep::Describe(Fields& fields) {
    fields("steps", steps);
}

} // namespace Project
