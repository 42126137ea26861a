/*
 * Declares a screen that only gives its panels a place, and the prestige panel that does the work
 * between OnShow and OnHide.
 */
#pragma once

#include "presentation/ui/UiElementsRoot.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Project {

class GuestsFlowRate;
class Marketing;
class ProgressBar;
class RegularPriceButton;

/// Holds the panels that bring more guests.
class MarketingScreen final : public GenericUIScreen {
public:
    UiElementType ElementType() const override { return UiElementType::Marketing; }

private:
    // Showing and hiding are left empty because the screen keeps no state of its own.
    void ShowSelf(const Context&, TransitionMode) override {}
    void HideSelf(TransitionMode) override {}
};

/// Sells the next level of prestige.
class BrandPrestigePanel final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;
    void Refresh();

    Handle<GuestsFlowRate> guestsFlowRate;
    Handle<ProgressBar> prestigeProgress;
    Handle<Text> prestigeGrade;
    Handle<RegularPriceButton> priceButton;
    // Refresh keeps one of these two shown: this one until the last grade is reached, then
    // finalState.
    Handle<CanvasGroup> availableState;
    Handle<CanvasGroup> finalState;
    // Held from OnShow to OnHide, and null outside a showing.
    std::shared_ptr<Marketing> marketing;
};

} // namespace Project
