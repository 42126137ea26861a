/*
 * Turns pointer events into a pressed state and a click signal. Presses and clicks count only
 * while `CanBeClicked` holds, but a release is taken regardless. Disabling drops the press without
 * a call to `OnStateChanged`; `OnEnable` reports the state afresh.
 */
#include "engine/ui/Button.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void Button::Describe(Fields& fields) {
    fields.Optional("interactable", interactable);
}

void Button::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    pressed = false;
    if (IsActiveAndEnabled()) OnStateChanged(State());
}

bool Button::CanBeClicked() const {
    for (const RectTransform* rect = &Transform(); rect; rect = rect->Parent()) {
        const CanvasGroup* group = Enabled(rect->parts.group);
        if (group && !group->interactable) return false;
    }
    return interactable && IsActiveAndEnabled();
}

ButtonState Button::State() const {
    // Groups are not asked here, so a button that only its group forbids still reports `Normal`.
    if (!interactable) return ButtonState::Disabled;
    return pressed ? ButtonState::Pressed : ButtonState::Normal;
}

void Button::OnPointerDown(const PointerEvent&) {
    if (CanBeClicked()) SetPressed(true);
}

void Button::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (CanBeClicked()) Clicked.Emit();
}

void Button::OnEnable() {
    UiBehaviour::OnEnable();
    OnStateChanged(State());
}

void Button::OnDisable() {
    pressed = false;
}

void Button::SetPressed(bool value) {
    // A release without a press changes nothing and so is not reported.
    if (std::exchange(pressed, value) != value) OnStateChanged(State());
}

} // namespace Engine
