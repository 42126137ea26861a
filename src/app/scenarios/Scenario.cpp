/*
 * Runs one scripted sequence from arming to removal, and keeps how far it has come in a saved
 * status. Enable arms copies of the triggers, enough firings set Triggered, and whoever listens
 * for that change calls Activate to run the steps on a state machine. The machine's end, good or
 * bad, leads to Finished and then Disable, while an earlier Disable goes through Cancel. Much of
 * this can happen inside a single call, so the order of the lines matters.
 */
#include "app/scenarios/Scenario.h"

#include "app/analytics/AppEvents.h"
#include "app/scenarios/ScenarioStep.h"
#include "core/serialization/Binary.h"
#include "core/states/SequenceSSM.h"
#include "core/states/StateComponents.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"

namespace Project {

void ScenarioStepsComponent::Describe(Fields& fields) {
    fields.Optional("priority", priority);
    fields("triggers", triggers);
    fields("steps", steps);
}

// Neither the count of firings nor the step reached is saved.
void ScenarioStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(status);
}

void ScenarioStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(status);
}

void ScenariosComponent::Describe(Fields& fields) {
    fields("scenarios", scenarios);
}

void Scenario::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    scenarioSteps = entity->Require<ScenarioStepsComponent>();
    scenarioStatusComponent = entity->GetOrAdd<ScenarioStatusComponent>();
}

void Scenario::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void Scenario::SetStatus(ScenarioStatus status) {
    // The new value is stored before listeners are told, and setting the same status again tells
    // them nothing.
    if (std::exchange(scenarioStatusComponent->status, status) != status)
        entity->PublishChanged(scenarioStatusComponent);
}

void Scenario::Enable() {
    if (Status() == ScenarioStatus::Finished) return Disable();
    DisarmTriggers();
    SetStatus(ScenarioStatus::WaitForTrigger);
    triggered = 0;

    for (const auto& original : scenarioSteps->triggers) {
        // A trigger may fire inside its own Enable and move the scenario on, in which case the
        // rest stay unarmed.
        if (Status() != ScenarioStatus::WaitForTrigger) return;
        const auto trigger = std::static_pointer_cast<ScenarioTrigger>(original->FreshCopy());
        scenarioTriggers.push_back(trigger);
        trigger->OnTrigger = [this] { OnTrigger(); };
        trigger->Enable(*entity);
    }
}

void Scenario::OnTrigger() {
    if (Status() > ScenarioStatus::WaitForTrigger) return;
    // With two triggers, the first firing gives 1 >= 2 and the scenario waits; the second gives 2
    // >= 2 and sets Triggered.
    if (++triggered >= scenarioSteps->triggers.size()) SetStatus(ScenarioStatus::Triggered);
}

void Scenario::Activate() {
    if (Status() != ScenarioStatus::Triggered) return;
    SendScenarioEvent(entity->BlueprintId(), ScenarioStatus::InProgress).AutoLog();
    SetStatus(ScenarioStatus::InProgress);

    stateMachine = std::make_shared<SequenceSSM>(entity);
    // Stuck on a step that threw, a lesson would keep the input locked and the game unsaved for good.
    stateMachine->FailOnException();
    // Subscribed before Start, so that a sequence which ends inside that call is still heard.
    finishing = stateMachine->OnStatesFinished
                    .Subscribe([this](const ProcessArgs& outcome) { OnStatesFinished(outcome.IsSuccess()); })
                    .AddTo(*this);
    stateMachine->PushStates(ScenarioStep::FreshCopies(scenarioSteps->steps));
    stateMachine->Start();
}

void Scenario::OnStatesFinished(bool success) {
    finishing.Dispose();
    if (!success) {
        if (const auto& error = stateMachine->Error()) Log::Warning("{} failed: {}", ToString(), error->message);
        // The undos run in the order of their keys, not in the order in which the steps added
        // them.
        for (const auto& [what, undo] : std::exchange(undoOnFailure, {})) Log::Guarded(what, undo);
    }
    SendScenarioEvent(entity->BlueprintId(), ScenarioStatus::Finished).AutoLog();
    // A failed scenario becomes Finished too, so a later Enable removes it instead of running it
    // again.
    SetStatus(ScenarioStatus::Finished);
    Disable();
}

void Scenario::Disable() {
    if (IsDisabling()) return;
    DisarmTriggers();
    // Finished is 8 and the mask is 40, that is 8 + 32, so a finished scenario skips Cancel; one
    // still waiting, with 1, doesn't.
    if (!InStatus(ScenarioStatus::CompletedSomehow)) Cancel();
    MainController::Disable();
    DestroyEntity();
}

void Scenario::Cancel() {
    // One that was saved in progress has no machine.
    if (Status() == ScenarioStatus::InProgress && stateMachine) {
        InterruptionComponent::Set(*entity, Interruption::Cancel);
        // Unsubscribed before the interruption, or OnStatesFinished could take it for a failure
        // and set Finished instead of Canceled.
        finishing.Dispose();
        stateMachine->Interrupt(Interruption::Cancel);
    }
    SetStatus(ScenarioStatus::Canceled);
}

void Scenario::DisarmTriggers() {
    for (const auto& trigger : std::exchange(scenarioTriggers, {})) {
        trigger->OnTrigger = nullptr;
        trigger->Cancel();
    }
}

} // namespace Project
