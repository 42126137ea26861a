/*
 * Ties the cards to their popups through typed click handlers: a child reports itself, and the
 * overload for its type decides what opens or folds.
 */
#pragma once

#include "presentation/ui/ChildEvents.h"
#include "presentation/ui/UIElement.h"
#include "screens/heroes/Forward.h"

namespace Project {

// Names are enough here, as the header uses these types only by reference, in handles and as
// template arguments.
class AdventurePanel;
class AssignHeroPanel;
class ClaimAdventureState;
class InProgressExpandedAdventureState;

/// The page of adventure cards. It opens the selector and the popups for them, and keeps one card unfolded at most.
class AdventuresPanel final : public UIElement,
                              public IChildClickHandler<AdventurePanel>,
                              public IChildClickHandler<AssignHeroPanel>,
                              public IChildClickHandler<ClaimAdventureState>,
                              public IChildClickHandler<InProgressExpandedAdventureState> {
public:
    void Describe(Fields& fields) override;

    void OnChildClick(AdventurePanel& expanded) override;
    void OnChildClick(AssignHeroPanel& slot) override;
    void OnChildClick(ClaimAdventureState& state) override;
    void OnChildClick(InProgressExpandedAdventureState& state) override;

private:
    void OnShow(const Context&, TransitionMode) override;
    void OnHide(TransitionMode) override;
    void LayOutCards();

    // Their number caps how many adventures can be seen at once.
    std::vector<Handle<AdventurePanel>> panels;
    // Held as plain elements, because the page only shows them, hides them or asks whether they
    // are showing.
    Handle<UIElement> assignHeroSelector;
    Handle<UIElement> claimPopup;
    Handle<UIElement> heroAsRewardPopup;
    Handle<UIElement> speedUpPopup;
};

} // namespace Project
