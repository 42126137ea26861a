/*
 * Decides which scenario runs, one at a time. Scenarios that appear before Enable are collected,
 * and later ones are armed at once. Status changes drive the rest: a triggered scenario joins a
 * queue, and when the active one ends, the highest priority in the queue is activated.
 */
#include "app/scenarios/Tutorial.h"

#include <algorithm>

#include "app/scenarios/Scenario.h"

namespace Project {

void Tutorial::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void Tutorial::FinishInitialization() {
    OnInitialized<Scenario>()
        .Subscribe([this](const ScenarioPtr& scenario) {
            if (enabled) return EnableScenario(scenario);
            initializedScenarios.push_back(scenario);
        })
        .AddTo(*this);
}

void Tutorial::Enable() {
    // Set before any scenario is armed, because OnStatusChanged ignores changes while this is off
    // and a trigger may fire at once.
    enabled = true;
    // Highest priority first, with ties in order of arrival: priorities 1, 5, 5 are armed as 5, 5,
    // 1.
    std::ranges::stable_sort(initializedScenarios, std::greater(), &Scenario::Priority);
    for (const ScenarioPtr& scenario : std::exchange(initializedScenarios, {})) EnableScenario(scenario);
}

void Tutorial::Reset() {
    // Cleared along with the flag before anything is disabled, so that the cancellations below
    // don't launch another scenario. The one that was running isn't disabled here.
    activeScenario.reset();
    enabled = false;
    initializedScenarios.clear();
    for (const ScenarioPtr& scenario : std::exchange(triggeredScenarios, {})) scenario->Disable();
}

void Tutorial::Stop() {
    // Kept aside because Reset forgets the active scenario without disabling it.
    const ScenarioPtr running = activeScenario;
    Reset();
    if (running) running->Disable();
}

bool Tutorial::IsAnyScenarioActive() const {
    return activeScenario && activeScenario->Status() == ScenarioStatus::InProgress;
}

void Tutorial::EnableScenario(const ScenarioPtr& scenario) {
    if (scenario->IsDisabling()) return;
    // The status that it was saved with is not looked at, since it is about to be armed afresh.
    scenario->GetEntity()
        .OnChanged<ScenarioStatusComponent>()
        .Subscribe([this, weak = std::weak_ptr(scenario)] {
            // The scenario holds this subscription, so a strong pointer here would keep it alive
            // through itself.
            if (const ScenarioPtr changed = weak.lock()) OnStatusChanged(changed);
        })
        .AddTo(*scenario)
        .AddTo(*this);
    // Comes after the subscription, since the status may reach Triggered before this returns.
    scenario->Enable();
}

void Tutorial::OnStatusChanged(const ScenarioPtr& scenario) {
    if (!enabled) return;
    if (scenario->Status() == ScenarioStatus::Triggered) {
        triggeredScenarios.push_back(scenario);
        return TryLaunchNextTriggeredScenario();
    }
    if (!scenario->InStatus(ScenarioStatus::CompletedSomehow | ScenarioStatus::Canceled)) return;

    std::erase(triggeredScenarios, scenario);
    // The end of a scenario that was only waiting or queued doesn't free the slot.
    if (scenario != activeScenario) return;
    activeScenario.reset();
    TryLaunchNextTriggeredScenario();
}

void Tutorial::TryLaunchNextTriggeredScenario() {
    if (!enabled || activeScenario || triggeredScenarios.empty()) return;
    // Among equals max_element gives the first, so the one that was triggered earliest wins.
    const auto firstOfHighest = std::ranges::max_element(triggeredScenarios, {}, &Scenario::Priority);
    // The slot is filled before Activate, because the scenario may finish inside that call and
    // OnStatusChanged must recognise it. The local pointer keeps it alive when the slot is then
    // emptied.
    const ScenarioPtr next = activeScenario = *firstOfHighest;
    triggeredScenarios.erase(firstOfHighest);
    next->Activate();
}

} // namespace Project
