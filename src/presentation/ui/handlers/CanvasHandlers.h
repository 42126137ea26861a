#pragma once

#include "engine/ui/Canvas.h"
#include "presentation/ui/ElementHandlers.h"

namespace Project {

/// The canvas that a handler switches, with its raycaster if it has one. Both default to those of the handler's object.
struct CanvasSwitch {
    void Describe(Fields& fields);
    void SetVisible(const Behaviour& handler, bool visible) const;
    void SetTouchable(const Behaviour& handler, bool touchable) const;
    void SetEnabled(const Behaviour& handler, bool enabled) const;

    Handle<Canvas> canvas;
    Handle<GraphicRaycaster> raycaster;
};

/// Enables a canvas after a delay.
class CanvasShowHandler final : public ElementShowHandler {
public:
    void Describe(Fields& fields) override;
    void OnShow(UIElement& element, TransitionMode) override;

private:
    CanvasSwitch target;
    float delay = 0;
};

/// Lets pointers through a canvas at once, and disables it after a delay.
class CanvasHideHandler final : public ElementHideHandler {
public:
    void Describe(Fields& fields) override;
    void OnHide(UIElement& element, TransitionMode) override;

private:
    CanvasSwitch target;
    float delay = 0;
};

/// Enables a canvas at once, and disables it after a delay.
class CanvasShowHideHandler final : public ElementShowHideHandler {
public:
    void Describe(Fields& fields) override;
    void OnShow(UIElement&, TransitionMode) override;
    void OnHide(UIElement& element, TransitionMode) override;

private:
    CanvasSwitch target;
    float hideDelay = -1;
};

} // namespace Project
