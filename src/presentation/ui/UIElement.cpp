/*
 * Runs the shared show and hide sequence of a UI element. A show purges old subscriptions, lets
 * the subclass draw, then runs the show handlers; a hide purges, runs the hide handlers and calls
 * `OnHide` last.
 */
#include "presentation/ui/UIElement.h"

#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"
#include "presentation/ui/ElementHandlers.h"

namespace Project {

ObservableUIElement::~ObservableUIElement() {
    onPurge.Emit();
    onPurge.Complete();
    onHide.Complete();
}

void UIElement::Describe(Fields& fields) {
    fields.Optional("useElementHandlers", useElementHandlers);
}

void UIElement::Show(const Context& context, TransitionMode mode) {
    if (!CanShow(context)) return;
    if (observableUiElement) observableUiElement->onPurge.Emit();
    OnShow(context, mode);
    // A repeated show ends here: the content is redrawn, but the handlers don't replay and their
    // delayed actions stay queued.
    if (isShowing) return;

    if (BeginTransition()) {
        for (const auto& handler : showHandlers) {
            if (handler && handler->CanHandleShow(mode)) handler->OnShow(*this, mode);
        }
    }
    isShowing = true;
}

void UIElement::Hide(TransitionMode mode) {
    if (observableUiElement) {
        observableUiElement->onPurge.Emit();
        observableUiElement->onHide.Emit();
    }
    // `everShowed` is set only by a hide, so the first hide runs the handlers even before any
    // show. A second hide in a row skips them but still reaches `OnHide`.
    if (isShowing || !everShowed) {
        if (BeginTransition()) {
            for (const auto& handler : hideHandlers) {
                if (handler && handler->CanHandleHide(mode)) handler->OnHide(*this, mode);
            }
        }
        everShowed = true;
        isShowing = false;
    }
    OnHide(mode);
}

ObservableUIElement& UIElement::ObservableUiElement() {
    if (!observableUiElement) observableUiElement = std::make_unique<ObservableUIElement>();
    return *observableUiElement;
}

void UIElement::AfterDelay(float seconds, std::function<void()> action) {
    // An immediate action never enters `delayedActions`, so a later transition can't drop it.
    if (seconds <= 0) return action();
    Frame::AfterSeconds(seconds, std::move(action)).AddTo(delayedActions);
}

/// Drops what the last transition put off, and tells whether this one has handlers to run.
bool UIElement::BeginTransition() {
    delayedActions.Clear();
    // Handlers are collected once, at the first transition; ones added afterwards aren't noticed.
    if (useElementHandlers && !std::exchange(handlersCollected, true)) {
        showHandlers = Object().GetAll<IElementShowHandler>();
        hideHandlers = Object().GetAll<IElementHideHandler>();
    }
    return useElementHandlers;
}

} // namespace Project
