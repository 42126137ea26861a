/*
 * Connects an element's show and hide to the rest of the app: an ancestor that follows its
 * children, the UI manager, the back button, the camera and the renderer. Several handlers undo at
 * the hide what the show began. What must last between the two calls is kept in the handler, such
 * as the element, the shading subscription or the zoom.
 */
#include "presentation/ui/handlers/ScreenHandlers.h"

#include "app/App.h"
#include "app/input/InputController.h"
#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "presentation/camera/CameraController.h"
#include "presentation/ui/ChildEvents.h"
#include "presentation/ui/UiManager.h"

namespace Project {

void NotifyParentsOnShowOnHide::OnShow(UIElement& element, TransitionMode) {
    NotifyNearestAncestor<IChildElementStatusChangedHandler>(Object(),
                                                             [&](auto& parent) { parent.OnChildShow(element); });
}

void NotifyParentsOnShowOnHide::OnHide(UIElement& element, TransitionMode) {
    NotifyNearestAncestor<IChildElementStatusChangedHandler>(Object(),
                                                             [&](auto& parent) { parent.OnChildHide(element); });
}

void UiElementTypeShowHideHandler::Describe(Fields& fields) {
    fields.Optional("uiElementType", uiElementType);
    fields.Optional("hideMode", hideMode);
}

void UiElementTypeShowHideHandler::OnShow(UIElement&, TransitionMode mode) {
    UiManager::Instance()->ShowUiElements(uiElementType, {}, mode);
}

// The mode is passed on, so the other elements are hidden in the same mode as this one.
void UiElementTypeShowHideHandler::OnHide(UIElement&, TransitionMode mode) {
    UiManager::Instance()->HideUiElements(uiElementType, mode);
}

void HideOnBackButton::OnShow(UIElement& element, TransitionMode) {
    // Kept for OnBackButton, which is given no element, and set before registering so that a press
    // finds it.
    uiElement = &element;
    App::InputController().AddBackButtonHandler(*this);
}

void HideOnBackButton::OnHide(UIElement&, TransitionMode) {
    App::InputController().RemoveBackButtonHandler(*this);
}

void HideOnBackButton::OnBackButton() {
    if (uiElement) uiElement->Hide(TransitionMode::OpenOrClose);
}

void CameraToggleShowHideHandler::Describe(Fields& fields) {
    fields.Optional("turnOffDelay", turnOffDelay);
}

void CameraToggleShowHideHandler::OnShow(UIElement& element, TransitionMode) {
    // The wait leaves the world drawn while the screen is still coming in.
    element.AfterDelay(turnOffDelay, [] { App::CameraController().TurnOff(); });
}

void CameraToggleShowHideHandler::OnHide(UIElement&, TransitionMode) {
    App::CameraController().TurnOn();
}

void ShadeWorldShowHideHandler::OnShow(UIElement&, TransitionMode) {
    // A second show without a hide between keeps the running subscription instead of adding
    // another.
    if (!shading.IsActive()) shading = Use<Renderer>().ShadeWorld().AddTo(*this);
}

void ShowWorldAgainShowHandler::OnShow(UIElement&, TransitionMode) {
    Use<Renderer>().ShowWorldAgain();
}

void RestoreZoomHideHandler::Describe(Fields& fields) {
    fields("zoomSpeed", zoomSpeed);
}

void RestoreZoomHideHandler::OnShow(UIElement&, TransitionMode) {
    targetZoom = App::CameraController().OrthographicSize();
}

void RestoreZoomHideHandler::OnHide(UIElement&, TransitionMode) {
    // The exchange empties targetZoom, so a stored size is used once, and a hide with no show
    // before it leaves the camera alone.
    if (const auto zoom = std::exchange(targetZoom, {})) App::CameraController().SetZoomSpeedBased(*zoom, zoomSpeed);
}

} // namespace Project
