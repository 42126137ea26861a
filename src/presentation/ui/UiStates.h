#pragma once

#include "core/states/StackState.h"
#include "presentation/ui/Context.h"
#include "presentation/ui/UiElementType.h"

namespace Project {

/// The step of a flow that opens screens.
class ShowUiElements final : public InstantState {
public:
    explicit ShowUiElements(UiElementType elementType, Context obj = {})
        : elementType(elementType), obj(std::move(obj)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    UiElementType elementType;
    Context obj;
};

/// The step of a flow that closes screens.
class HideUiState final : public InstantState {
public:
    explicit HideUiState(UiElementType uiElementType) : uiElementType(uiElementType) {}
    void Enter(IStackStateMachine& machine) override;

private:
    UiElementType uiElementType;
};

} // namespace Project
