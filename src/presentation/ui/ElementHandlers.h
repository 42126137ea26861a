#pragma once

#include "presentation/ui/UIElement.h"

namespace Project {

/// A behaviour beside a UI element that takes part in bringing it into view. Handlers run in the order written.
class IElementShowHandler {
public:
    virtual ~IElementShowHandler() = default;
    virtual bool CanHandleShow(TransitionMode mode) const = 0;
    virtual void OnShow(UIElement& element, TransitionMode mode) = 0;
};

/// A behaviour beside a UI element that takes part in putting it away.
class IElementHideHandler {
public:
    virtual ~IElementHideHandler() = default;
    virtual bool CanHandleHide(TransitionMode mode) const = 0;
    virtual void OnHide(UIElement& element, TransitionMode mode) = 0;
};

/// A show handler for the modes in its mask.
class ElementShowHandler : public Behaviour, public IElementShowHandler {
public:
    void Describe(Fields& fields) override;
    bool CanHandleShow(TransitionMode transitionMode) const override { return HasAny(mode, transitionMode); }

private:
    TransitionMode mode = TransitionMode::Any;
};

/// A hide handler for the modes in its mask.
class ElementHideHandler : public Behaviour, public IElementHideHandler {
public:
    void Describe(Fields& fields) override;
    bool CanHandleHide(TransitionMode transitionMode) const override { return HasAny(mode, transitionMode); }

private:
    TransitionMode mode = TransitionMode::Any;
};

/// A handler of both directions, for every mode unless a subclass says otherwise.
class ElementShowHideHandler : public Behaviour, public IElementShowHandler, public IElementHideHandler {
public:
    bool CanHandleShow(TransitionMode) const override { return true; }
    bool CanHandleHide(TransitionMode) const override { return true; }
};

} // namespace Project
