#pragma once

#include "presentation/ui/UIElement.h"

namespace Engine {
class Button;
}

namespace Project {

/// An element that shows and hides a list of others with itself, passing on its context.
class UiElementsRoot : public UIElement {
public:
    void Describe(Fields& fields) override;

protected:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;

    virtual void ShowSelf(const Context& context, TransitionMode mode) = 0;
    virtual void ShowChildren(const Context& context, TransitionMode mode);
    virtual void HideChildren(TransitionMode mode);
    virtual void HideSelf(TransitionMode mode) = 0;

    std::vector<Handle<UIElement>> uiElements;
};

/// A screen with an optional close button. A subclass's `OnCreated` calls this one's first.
class GenericUIScreen : public UiElementsRoot {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

    Handle<Button> closeButton;
};

/// A group of elements that the UI manager can address by type.
class GenericElementsContainer : public UiElementsRoot {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return type; }

protected:
    void ShowSelf(const Context&, TransitionMode) override {}
    void HideSelf(TransitionMode) override {}

private:
    UiElementType type = UiElementType::Unknown;
};

/// An element that exists only so that its handlers run.
class SimpleElementsContainer : public UIElement {
protected:
    void OnShow(const Context&, TransitionMode) override {}
};

/// An element of the UI manager whose look is entirely in its handlers.
class UiElementWithType : public UIElement {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return uiElementType; }

protected:
    void OnShow(const Context&, TransitionMode) override {}

private:
    UiElementType uiElementType = UiElementType::Unknown;
};

} // namespace Project
