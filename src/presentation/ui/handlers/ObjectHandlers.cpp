/*
 * Switches scene objects and behaviours on and off, or destroys an object, as an element shows or
 * hides. The delayed handlers act on their own object and let the element run the wait; the others
 * act at once on what content lists. BehaviourRef finds its behaviour by type name at each call.
 */
#include "presentation/ui/handlers/ObjectHandlers.h"

#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"

namespace Project {

void SceneObjectShowHandler::Describe(Fields& fields) {
    ElementShowHandler::Describe(fields);
    fields.Optional("delay", delay);
}

void SceneObjectShowHandler::OnShow(UIElement& element, TransitionMode) {
    Object().SetActive(false);
    element.AfterDelay(delay, [this] { Object().SetActive(true); });
}

void SceneObjectHideHandler::Describe(Fields& fields) {
    ElementHideHandler::Describe(fields);
    fields.Optional("delay", delay);
}

void SceneObjectHideHandler::OnHide(UIElement& element, TransitionMode) {
    // The check is made at the hide, not after the delay: an object already off gets no delayed
    // call.
    if (Object().IsActiveSelf()) element.AfterDelay(delay, [this] { Object().SetActive(false); });
}

void SceneObjectsShowHideHandler::Describe(Fields& fields) {
    fields("sceneObjects", sceneObjects);
}

void SceneObjectsShowHideHandler::OnShow(UIElement&, TransitionMode) {
    for (const auto& each : sceneObjects) each->SetActive(true);
}

void SceneObjectsShowHideHandler::OnHide(UIElement&, TransitionMode) {
    for (const auto& each : sceneObjects) each->SetActive(false);
}

void DestroyHideHandler::Describe(Fields& fields) {
    ElementHideHandler::Describe(fields);
    fields.Optional("delay", delay);
}

void DestroyHideHandler::OnHide(UIElement& element, TransitionMode) {
    element.AfterDelay(delay, [this] { Object().Destroy(); });
}

void BehaviourRef::Describe(Fields& fields) {
    fields("object", object);
    fields("behaviour", behaviour);
}

void BehaviourRef::SetEnabled(bool enabled) const {
    for (const auto& each : object->Behaviours()) {
        // Through a reference, typeid gives the runtime type, so the name must be that of the most
        // derived class; a base's name does not match. Only the first match is switched.
        if (const Behaviour& candidate = *each; TypeName(typeid(candidate)) == behaviour)
            return each->SetEnabled(enabled);
    }
    // Comes up when the element shows or hides, after the list entries before this one have been
    // switched.
    throw ContentError(object->Path() + " has no " + behaviour);
}

void BehavioursEnablerShowHandler::Describe(Fields& fields) {
    ElementShowHandler::Describe(fields);
    fields("components", components);
}

void BehavioursEnablerShowHandler::OnShow(UIElement&, TransitionMode) {
    for (const BehaviourRef& component : components) component.SetEnabled(true);
}

void BehavioursDisablerHideHandler::Describe(Fields& fields) {
    ElementHideHandler::Describe(fields);
    fields("components", components);
}

void BehavioursDisablerHideHandler::OnHide(UIElement&, TransitionMode) {
    for (const BehaviourRef& component : components) component.SetEnabled(false);
}

} // namespace Project
