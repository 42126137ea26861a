#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Behaviour.h"
#include "presentation/ui/Context.h"
#include "presentation/ui/TransitionMode.h"
#include "presentation/ui/UiElementType.h"

namespace Project {

class IElementHideHandler;
class IElementShowHandler;

/// The streams of one UI element.
class ObservableUIElement {
public:
    /// Purges once more, so that no subscription of a showing outlives its element.
    ~ObservableUIElement();

    Stream<> OnPurgeAsObservable() const { return onPurge; }
    Stream<> OnHideAsObservable() const { return onHide; }

private:
    friend class UIElement;

    Subject<> onPurge;
    Subject<> onHide;
};

/// A screen, panel, popup or widget. It draws its content; the handlers beside it bring it into view and out again.
/// A subclass's `Describe` calls its base's first.
class UIElement : public Behaviour {
public:
    void Describe(Fields& fields) override;

    virtual UiElementType ElementType() const { return UiElementType::Unknown; }
    virtual bool CanShow(const Context&) const { return true; }

    /// Redraws an element that is showing already. Does nothing for a context that the element refuses.
    void Show(const Context& context = {}, TransitionMode mode = TransitionMode::OpenOrClose);
    void Hide(TransitionMode mode = TransitionMode::OpenOrClose);
    bool IsShowing() const { return isShowing; }

    ObservableUIElement& ObservableUiElement();
    /// Emits at every show and every hide; `UntilPurge` ends subscriptions with it.
    Stream<> OnPurgeAsObservable() { return ObservableUiElement().OnPurgeAsObservable(); }

    /// For handlers: acts after a delay, or now if there is none. A hide drops what a show has put off, and a show
    /// what a hide has.
    void AfterDelay(float seconds, std::function<void()> action);

protected:
    /// At every accepted show, before the handlers.
    virtual void OnShow(const Context& context, TransitionMode mode) = 0;
    /// At every hide, after the handlers, and even if the element was never shown.
    virtual void OnHide(TransitionMode) {}

private:
    bool BeginTransition();

    bool useElementHandlers = false;
    bool everShowed = false;
    bool isShowing = false;
    bool handlersCollected = false;
    std::vector<Handle<IElementShowHandler>> showHandlers;
    std::vector<Handle<IElementHideHandler>> hideHandlers;
    std::unique_ptr<ObservableUIElement> observableUiElement;
    Lifetime delayedActions;
};

/// An element that shows only for a `T`: a value, a `std::shared_ptr` or a `Handle`.
template <class T>
class TypedUIElement : public UIElement {
public:
    bool CanShow(const Context& context) const override { return context.Is<T>(); }

protected:
    void OnShow(const Context& context, TransitionMode) override {
        OnShow(context.Is<T>() ? context.Require<T>() : T());
    }
    virtual void OnShow(const T& context) = 0;
};

} // namespace Project
