#pragma once

#include "app/scenarios/ScenarioStep.h"

namespace Project {

/// Ends its scenario if the player has opened the stable already.
class HaveYouEverSeenStable final : public ScenarioStep {
public:
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
