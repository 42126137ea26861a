/*
 * Switches a canvas and its raycaster on and off as an element shows or hides. Each handler holds
 * a CanvasSwitch and passes itself in, so that the switch can fall back on the handler's own
 * object. Delays run through the element.
 */
#include "presentation/ui/handlers/CanvasHandlers.h"

#include "engine/content/Fields.h"

namespace Project {

void CanvasSwitch::Describe(Fields& fields) {
    fields.Optional("canvas", canvas);
    fields.Optional("raycaster", raycaster);
}

void CanvasSwitch::SetVisible(const Behaviour& handler, bool visible) const {
    (canvas ? canvas : handler.Object().Get<Canvas>())->SetEnabled(visible);
}

// A canvas may do without a raycaster: then nothing is switched. The fallback is looked up at each
// call and not stored.
void CanvasSwitch::SetTouchable(const Behaviour& handler, bool touchable) const {
    if (const auto found = raycaster ? raycaster : handler.Object().Get<GraphicRaycaster>())
        found->SetEnabled(touchable);
}

void CanvasSwitch::SetEnabled(const Behaviour& handler, bool enabled) const {
    SetVisible(handler, enabled);
    SetTouchable(handler, enabled);
}

void CanvasShowHandler::Describe(Fields& fields) {
    ElementShowHandler::Describe(fields);
    target.Describe(fields);
    fields.Optional("delay", delay);
}

void CanvasShowHandler::OnShow(UIElement& element, TransitionMode) {
    element.AfterDelay(delay, [this] { target.SetEnabled(*this, true); });
}

void CanvasHideHandler::Describe(Fields& fields) {
    ElementHideHandler::Describe(fields);
    target.Describe(fields);
    fields.Optional("delay", delay);
}

void CanvasHideHandler::OnHide(UIElement& element, TransitionMode) {
    // Touch goes first, so that the canvas takes no presses during the delay.
    target.SetTouchable(*this, false);
    element.AfterDelay(delay, [this] { target.SetVisible(*this, false); });
}

void CanvasShowHideHandler::Describe(Fields& fields) {
    target.Describe(fields);
    fields.Optional("hideDelay", hideDelay);
}

void CanvasShowHideHandler::OnShow(UIElement&, TransitionMode) {
    target.SetEnabled(*this, true);
}

void CanvasShowHideHandler::OnHide(UIElement& element, TransitionMode) {
    // Both parts wait for the delay here, so the canvas stays touchable until then, unlike with
    // CanvasHideHandler.
    element.AfterDelay(hideDelay, [this] { target.SetEnabled(*this, false); });
}

} // namespace Project
