/*
 * Passes a show or hide from a parent element to its listed children. The parent shows itself
 * before its children and hides itself after them.
 */
#include "presentation/ui/UiElementsRoot.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"

namespace Project {

void UiElementsRoot::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields.Optional("uiElements", uiElements);
}

void UiElementsRoot::OnShow(const Context& context, TransitionMode mode) {
    ShowSelf(context, mode);
    ShowChildren(context, mode);
}

void UiElementsRoot::OnHide(TransitionMode mode) {
    HideChildren(mode);
    HideSelf(mode);
}

void UiElementsRoot::ShowChildren(const Context& context, TransitionMode mode) {
    // Each child applies its own `CanShow`, so one that refuses the context stays as it was while
    // its siblings show.
    for (const auto& child : uiElements) child->Show(context, mode);
}

void UiElementsRoot::HideChildren(TransitionMode mode) {
    for (const auto& child : uiElements) child->Hide(mode);
}

void GenericUIScreen::Describe(Fields& fields) {
    UiElementsRoot::Describe(fields);
    fields.Optional("closeButton", closeButton);
}

void GenericUIScreen::OnCreated() {
    // The close button hides this screen directly, without a call to `UiManager`. The lambda
    // captures `this`, so the subscription is tied to the screen's lifetime.
    if (closeButton) closeButton->Clicked.Subscribe([this] { Hide(TransitionMode::OpenOrClose); }).AddTo(*this);
}

void GenericElementsContainer::Describe(Fields& fields) {
    UiElementsRoot::Describe(fields);
    fields.Optional("type", type);
}

void UiElementWithType::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("uiElementType", uiElementType);
}

} // namespace Project
