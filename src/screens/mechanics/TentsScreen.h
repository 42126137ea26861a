/*
 * Keeps the shown tent as the screen's only changing state, which paging replaces and other code
 * can read.
 */
#pragma once

#include "presentation/ui/UiElementsRoot.h"

namespace Engine {
class Text;
}

namespace Project {

class FoodsTentBehaviour;
class SelectionIndicator;

/// Pages through the city's food tents, with the camera on the one that it shows.
class TentsScreen final : public UiElementsRoot {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::Tents; }
    bool CanShow(const Context& context) const override;
    // Gives a null handle while the screen is hidden, so callers have to test it.
    const Handle<FoodsTentBehaviour>& ShownTent() const { return foodsTent; }

    void ShowNext();
    void ShowPrevious();

private:
    void OnCreated() override;
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;
    void Select(const Handle<FoodsTentBehaviour>& tent);
    void TurnTo(const Handle<FoodsTentBehaviour>& tent, TransitionMode mode);

    Handle<UIElement> tentPanel;
    Handle<Button> nextButton;
    Handle<Button> previousButton;
    Handle<Text> description;
    Handle<Text> unlockDescription;
    // This and targetZoom are optional in Describe, so these defaults hold when no value is given.
    float focusDuration = 0.5f;
    float targetZoom = 30;
    Handle<SelectionIndicator> selection;

    // Set by Select and cleared by HideSelf; null therefore also means that paging does nothing.
    Handle<FoodsTentBehaviour> foodsTent;
};

} // namespace Project
