/*
 * Switches between regular and restricted input and keeps two registries: back button handlers,
 * newest last, and tagged input objects. A back press seen in the frame update goes through
 * `onBackButton`, which outsiders can also listen to, and from there to the newest handler. In
 * restricted mode the press is not emitted, so neither hears of it.
 */
#include "app/input/InputController.h"

#include "app/input/InputObjects.h"
#include "app/input/RestrictedInputModule.h"
#include "engine/content/Fields.h"
#include "engine/input/TouchGestures.h"

namespace Project {

// Handlers may outlive the controller, and their registrations point back to it. Disposing each
// one takes it off the list, which is what ends the loop.
InputController::~InputController() {
    while (!backButtonHandlers.empty()) RemoveBackButtonHandler(*backButtonHandlers.back());
}

void InputController::Describe(Fields& fields) {
    fields("regularModule", regularModule);
    fields("restrictedModule", restrictedModule);
    fields("touchGestures", touchGestures);
    fields.Optional("assetSystemTemp", assetSystemTemp);
}

void InputController::OnCreated() {
    SingletonBehaviour::OnCreated();
    onBackButton.Subscribe([this] { CallNewestHandler(); });
}

void InputController::OnUpdate() {
    if (!restrictedMode && Use<Input>().KeyWentDown(Key::Back)) onBackButton.Emit();
}

void InputController::SwitchToRestricted() {
    SetRestricted(true);
}

void InputController::SwitchToRegular() {
    SetRestricted(false);
}

void InputController::SetRestricted(bool restricted) {
    restrictedMode = restricted;
    regularModule->SetEnabled(!restricted);
    touchGestures->SetEnabled(!restricted);
    restrictedModule->SetEnabled(restricted);
}

void InputController::AddAllowed(const Handle<SceneObject>& object) {
    restrictedModule->AddAllowed(object);
}

void InputController::RemoveAllowed(const Handle<SceneObject>& object) {
    restrictedModule->RemoveAllowed(object);
}

void InputController::AddBackButtonHandler(IBackButtonHandler& handler) {
    // Adding a registered handler again changes nothing: it keeps its place in the order.
    if (handler.registration.IsActive()) return;
    backButtonHandlers.push_back(&handler);
    handler.registration = Subscription::Open([this, &handler] { std::erase(backButtonHandlers, &handler); });
}

void InputController::RemoveBackButtonHandler(IBackButtonHandler& handler) {
    handler.registration.Dispose();
}

void InputController::CallNewestHandler() {
    if (backButtonHandlers.empty()) return;
    IBackButtonHandler& handler = *backButtonHandlers.back();
    // Removed before the call, so that a handler registering again from `OnBackButton` stays. With
    // A then B registered, the first press calls B and the second A, unless B came back.
    RemoveBackButtonHandler(handler);
    handler.OnBackButton();
}

void InputController::AddInputObject(InputObject& object) {
    inputObjects.emplace_back(&object);
}

void InputController::RemoveInputObject(InputObject& object) {
    std::erase(inputObjects, &object);
}

Handle<InputObject> InputController::GetInputObject(std::string_view tag) const {
    for (const auto& object : inputObjects) {
        // Handles whose object is gone are passed over.
        if (object && object->Tag() == tag) return object;
    }
    return {};
}

} // namespace Project
