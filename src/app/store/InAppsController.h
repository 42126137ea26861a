#pragma once

#include "app/scenarios/ScenarioStep.h"
#include "app/store/InAppStoreListener.h"
#include "core/controllers/MainController.h"

namespace Project {

/// Keeps the store's type alias; the store itself is `InAppStoreListener`, which needs no entity.
class InAppsController final : public MainController {};

/// Restores the lasting purchases as a step of a scenario.
class RestorePurchasesStep final : public ScenarioStep {
public:
    void Enter(IStackStateMachine& machine) override { machine.ReplaceState(State<RestorePurchases>()); }
};

} // namespace Project
