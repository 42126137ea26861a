#pragma once

#include <string>

#include "app/scenarios/ScenarioStep.h"
#include "presentation/ui/UiElementType.h"

namespace Project {

/// Writes a line to the log.
class DebugMessageStep final : public ScenarioStep {
public:
    void Describe(Fields& fields) override;
    void Enter(IStackStateMachine& machine) override;

private:
    std::string message;
};

/// Locks the input.
class DisableInput final : public ScenarioStep {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Frees the input.
class EnableInput final : public ScenarioStep {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Waits until the player has used a tagged control. By default nothing else can be touched, until `EnableInput`.
class InteractWithObject final : public ScenarioStep {
public:
    void Describe(Fields& fields) override;
    void Enter(IStackStateMachine& machine) override;

private:
    std::string inputObjectTag;
    bool restrictOtherInteractions = true;
};

/// Keeps the game from being saved halfway through a lesson.
class ForbidSaveStep final : public ScenarioStep {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Lets the game be saved again.
class AllowSaveStep final : public ScenarioStep {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Opens screens.
class ShowUiStep final : public ScenarioStep {
public:
    void Describe(Fields& fields) override;
    void Enter(IStackStateMachine& machine) override;

private:
    UiElementType uiElementType = UiElementType::PopupBackground;
    bool addContext = false;
    int context = 0;
};

/// Closes screens.
class HideUiStep final : public ScenarioStep {
public:
    void Describe(Fields& fields) override;
    void Enter(IStackStateMachine& machine) override;

private:
    UiElementType uiElementType = UiElementType::PopupBackground;
};

/// Waits for seconds of game time, whatever its name says.
class WaitInRealTimeScenarioStep final : public ScenarioStep {
public:
    void Describe(Fields& fields) override;
    void Enter(IStackStateMachine& machine) override;

private:
    float realSeconds = 5;
};

} // namespace Project
