#pragma once

#include <memory>
#include <vector>

#include "core/controllers/MainController.h"
#include "world/cities/Facility.h"

namespace Project {

class Scenario;

/// Conducts a session's scenarios: arms them, and lets the triggered ones run one at a time, by priority.
class Tutorial final : public MainController, public IMechanic, public IPrepareToCityUnload {
public:
    void Initialize() override;
    void OnPreCityUnload() override { enabled = false; }

    /// Arms the scenarios that have been waiting for the city, and from now on each as it comes.
    void Enable();
    /// Switches it off, and cancels the scenarios that were triggered but have not started.
    void Reset();
    /// Resets it and cancels the running scenario too, so that none acts on a game that is closing.
    void Stop();
    bool IsAnyScenarioActive() const;

private:
    using ScenarioPtr = std::shared_ptr<Scenario>;

    void FinishInitialization() override;
    void EnableScenario(const ScenarioPtr& scenario);
    void OnStatusChanged(const ScenarioPtr& scenario);
    void TryLaunchNextTriggeredScenario();

    std::vector<ScenarioPtr> initializedScenarios;
    std::vector<ScenarioPtr> triggeredScenarios;
    ScenarioPtr activeScenario;
    bool enabled = false;
};

} // namespace Project
