/*
 * Registers the scenario controllers, components, steps and triggers with the type registry.
 * Controllers and components go through RegisterAliases, steps and triggers straight through Add.
 */
#include "app/scenarios/Register.h"

#include "app/scenarios/Scenario.h"
#include "app/scenarios/Steps.h"
#include "app/scenarios/Triggers.h"
#include "app/scenarios/Tutorial.h"
#include "core/serialization/RegisterAliases.h"

namespace Project {

void RegisterScenarios(Types& types) {
    RegisterAliases<Scenario, Tutorial, ScenarioStepsComponent, ScenarioStatusComponent, ScenariosComponent>(types);
    types.Add<CompositeStep, DebugMessageStep, DisableInput, EnableInput, InteractWithObject, ForbidSaveStep,
              AllowSaveStep, ShowUiStep, HideUiStep, WaitInRealTimeScenarioStep, WaitForNoScreensOpened>();
    // ScenarioTrigger and PolledTrigger are left out, being abstract bases that can't be created.
    types
        .Add<InstantTrigger, NeverTrigger, WaitTrigger, InGameTrigger, LocationLevelTrigger, OnGameViewScreenTrigger>();
}

} // namespace Project
