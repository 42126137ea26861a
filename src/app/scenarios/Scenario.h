#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/ScenarioComponents.h"
#include "core/controllers/MainController.h"
#include "world/cities/Facility.h"

namespace Core {
class SequenceSSM;
}

namespace Project {

/// A scripted sequence: once its triggers have fired and the tutorial lets it, its steps run. Then its entity goes.
class Scenario final : public MainController, public IMechanic {
public:
    void SetEntity(const EntityPtr& value) override;
    /// Announces it to the tutorial.
    void Initialize() override;
    /// Cancels it unless it has finished.
    void Disable() override;

    /// Arms its triggers afresh. It may have run to its end before this returns.
    void Enable();
    /// Runs the steps of a triggered scenario.
    void Activate();

    ScenarioStatus Status() const { return scenarioStatusComponent->status; }
    void SetStatus(ScenarioStatus status);
    bool InStatus(ScenarioStatus flags) const { return HasAny(Status(), flags); }
    int Priority() const { return scenarioSteps->priority; }

private:
    friend class ScenarioStep;

    void OnTrigger();
    void OnStatesFinished(bool success);
    void Cancel();
    void DisarmTriggers();

    std::shared_ptr<ScenarioStepsComponent> scenarioSteps;
    std::shared_ptr<ScenarioStatusComponent> scenarioStatusComponent;
    std::vector<std::shared_ptr<ScenarioTrigger>> scenarioTriggers;
    /// Firings, not triggers: one that fires twice counts twice.
    std::size_t triggered = 0;
    std::shared_ptr<SequenceSSM> stateMachine;
    Subscription finishing;
    std::map<std::string, std::function<void()>> undoOnFailure;
};

} // namespace Project
