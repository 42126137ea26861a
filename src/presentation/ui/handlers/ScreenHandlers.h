#pragma once

#include "app/input/InputInterfaces.h"
#include "presentation/ui/ElementHandlers.h"

namespace Project {

/// Puts the element on the UI manager's list of what is showing. Without it a screen can't be hidden by type.
class NotifyParentsOnShowOnHide final : public ElementShowHideHandler {
public:
    void OnShow(UIElement& element, TransitionMode) override;
    void OnHide(UIElement& element, TransitionMode) override;
};

/// Shows and hides other elements with this one, usually the shade behind a screen.
class UiElementTypeShowHideHandler final : public ElementShowHideHandler {
public:
    void Describe(Fields& fields) override;
    bool CanHandleHide(TransitionMode mode) const override { return HasAny(hideMode, mode); }
    void OnShow(UIElement&, TransitionMode mode) override;
    void OnHide(UIElement&, TransitionMode mode) override;

private:
    UiElementType uiElementType = UiElementType::UiBackground;
    TransitionMode hideMode = TransitionMode::OpenOrClose | TransitionMode::Store;
};

/// Lets the back key close the element.
class HideOnBackButton final : public ElementShowHideHandler, public IBackButtonHandler {
public:
    void OnShow(UIElement& element, TransitionMode) override;
    void OnHide(UIElement&, TransitionMode) override;
    void OnBackButton() override;

private:
    Handle<UIElement> uiElement;
};

/// Stops drawing the world once a screen covers all of it.
class CameraToggleShowHideHandler final : public ElementShowHideHandler {
public:
    void Describe(Fields& fields) override;
    void OnShow(UIElement& element, TransitionMode) override;
    void OnHide(UIElement&, TransitionMode) override;

private:
    float turnOffDelay = 0.4f;
};

/// Lets the world be drawn at half the rate while the element shades it, so that a costly screen and the world share
/// the frames between them.
class ShadeWorldShowHideHandler final : public ElementShowHideHandler {
public:
    void OnShow(UIElement&, TransitionMode) override;
    void OnHide(UIElement&, TransitionMode) override { shading.Dispose(); }

private:
    Subscription shading;
};

/// Has the frame that shows the element show the world as it was, so that the element's first frame is its own. For
/// what opens over the undimmed world; under a shade the world takes turns with the screen anyway.
class ShowWorldAgainShowHandler final : public Behaviour, public IElementShowHandler {
public:
    bool CanHandleShow(TransitionMode) const override { return true; }
    void OnShow(UIElement&, TransitionMode) override;
};

/// Zooms back to where the camera was when the element was shown.
class RestoreZoomHideHandler final : public ElementShowHideHandler {
public:
    void Describe(Fields& fields) override;
    void OnShow(UIElement&, TransitionMode) override;
    void OnHide(UIElement&, TransitionMode) override;

private:
    float zoomSpeed = 0;
    std::optional<float> targetZoom;
};

} // namespace Project
