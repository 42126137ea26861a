/*
 * Connects buttons to the interface: one hides the element beside it, the other asks the UI
 * manager to show elements of a given type. Both subscribe at start, with the subscription tied to
 * the behaviour.
 */
#include "presentation/ui/ElementButtons.h"

#include "engine/content/Fields.h"
#include "presentation/ui/UiManager.h"

namespace Project {

void HideInvoker::Describe(Fields& fields) {
    fields("hideButton", hideButton);
}

void HideInvoker::OnStart() {
    const auto hide = [this] {
        // Looked up at each click; without an element on this object the click does nothing.
        if (const auto element = Object().Get<UIElement>()) element->Hide(TransitionMode::OpenOrClose);
    };
    hideButton->Clicked.Subscribe(hide).AddTo(*this);
}

void ShowElementsButton::Describe(Fields& fields) {
    fields.Optional("button", button);
    fields("elementType", elementType);
    fields.Optional("context", context);
}

void ShowElementsButton::OnStart() {
    if (!button) button = Object().Get<Button>();
    button->Clicked.Subscribe([this] { UiManager::Instance()->ShowUiElements(elementType, context); }).AddTo(*this);
}

} // namespace Project
