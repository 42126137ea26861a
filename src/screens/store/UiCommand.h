#pragma once

#include "app/input/InputInterfaces.h"
#include "presentation/ui/UiManager.h"

namespace Project {

/// Closes the store and goes back to the screen that it was opened from.
struct UiCommand final : IBackButtonHandler {
    void OnBackButton() override {
        // Hiding the store destroys the command that it holds.
        const UiCommand command = *this;
        UiManager::Instance()->HideUiElements(command.hideElements, command.hideMode);
        UiManager::Instance()->ShowUiElements(command.showElements, command.showContext, command.showMode);
    }

    UiElementType hideElements = UiElementType::Store;
    TransitionMode hideMode = TransitionMode::OpenOrClose;
    UiElementType showElements{};
    Context showContext;
    TransitionMode showMode = TransitionMode::OpenOrClose;
};

} // namespace Project
