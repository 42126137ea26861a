/*
 * Flow steps that make one call to `UiManager` and complete within `Enter`, so the flow doesn't
 * wait for handlers' delayed actions.
 */
#include "presentation/ui/UiStates.h"

#include "presentation/ui/UiManager.h"

namespace Project {

void ShowUiElements::Enter(IStackStateMachine& machine) {
    UiManager::Instance()->ShowUiElements(elementType, obj, TransitionMode::OpenOrClose);
    machine.StateCompleted(*this);
}

void HideUiState::Enter(IStackStateMachine& machine) {
    UiManager::Instance()->HideUiElements(uiElementType, TransitionMode::OpenOrClose);
    machine.StateCompleted(*this);
}

} // namespace Project
