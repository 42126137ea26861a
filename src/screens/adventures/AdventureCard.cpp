/*
 * A card for one adventure, with its picture, a panel that expands to show the hero slots, and the
 * parts for its current status. AdventurePanel owns the flow: OnShow stores the adventure,
 * restores the expanded or collapsed form and subscribes to the status, and each change passes
 * through FollowStatus to the picture and the status parts. The expanded panel follows the same
 * status by a subscription of its own. Height, arrows and `isExpanded` change together in Expand
 * and Collapse, and OnHide releases the adventure at the very end.
 */
#include "screens/adventures/AdventureCard.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Text.h"
#include "presentation/ui/ChildEvents.h"
#include "screens/adventures/HeroSlots.h"
#include "visitors/adventures/Outcome.h"

namespace Project {

namespace {

constexpr float ResizeDuration = 0.2f;

/// The parts of a card that stand for its adventure's status. Showing one hides the others.
struct StatusParts {
    void Follow(const AdventurePtr& adventure) const {
        using enum AdventureStatus;
        switch (adventure->Status().Value()) {
            case Available:
            case AlmostExpired: return ShowOnly(available, adventure);
            case InProgress: return ShowOnly(inProgress, adventure);
            case ReadyForClaim: return ShowOnly(readyForClaim, adventure);
            // These statuses have no part of their own, so whatever was shown before stays until
            // the card is hidden or gets another adventure.
            case None:
            case Expired:
            case Completed:
            case Destroyed: return;
        }
        // Reached only by a value outside the enum, since every named status returns above.
        throw std::out_of_range("status");
    }

    void ShowOnly(const Handle<UIElement>& shown, const AdventurePtr& adventure) const {
        for (const auto& part : {available, inProgress, readyForClaim}) {
            // An owner may leave a part empty, so each handle is checked. If `shown` itself is
            // empty, the others are still hidden and nothing replaces them.
            if (part && part != shown) part->Hide();
        }
        if (shown) shown->Show(adventure);
    }

    Handle<UIElement> available;
    Handle<UIElement> inProgress;
    Handle<UIElement> readyForClaim;
};

} // namespace

void AdventurePicture::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("adventurePicture", adventurePicture);
    fields("wreathPicture", wreathPicture);
    fields("ranksConfig", ranksConfig);
}

void AdventurePicture::OnShow(const AdventurePtr& adventure) {
    adventurePicture.Load(adventure->Settings().pictureAsset, true);

    const AdventureStatus status = adventure->Status().Value();
    const bool finished = status == AdventureStatus::ReadyForClaim || status == AdventureStatus::Completed;
    wreathPicture.GetImage()->SetEnabled(finished);
    // The image is already disabled here, so no wreath is loaded for an adventure that is still
    // open.
    if (!finished) return;
    const auto& outcome = adventure->Outcome();
    // A finished adventure without an outcome gets the wreath of the `_5th` rank.
    wreathPicture.Load(ranksConfig->Wreath(outcome ? outcome->rank : RewardRank::_5th));
}

void AdventurePicture::OnHide(TransitionMode) {
    adventurePicture.Purge();
    wreathPicture.Purge();
}

void AdventureExpandedPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("assignHeroPanels", assignHeroPanels);
    fields("description", description);
    fields("availableState", availableState);
    fields("inProgressState", inProgressState);
}

void AdventureExpandedPanel::OnShow(const AdventurePtr& adventure) {
    description->Set(adventure->Settings().description.Localize());
    for (std::size_t i = 0; i < assignHeroPanels.size(); ++i) {
        // The panels are a fixed set from content. With 4 panels and 2 requirements, panels 0 and
        // 1 show slots, and 2 and 3 are hidden so that nothing remains from an earlier adventure.
        if (i < adventure->Requirements().size()) {
            assignHeroPanels[i]->Show(HeroSlot{adventure, static_cast<int>(i)}, TransitionMode::Force);
        } else {
            assignHeroPanels[i]->Hide(TransitionMode::Force);
        }
    }
    // The callback holds its own copy of the pointer, so the adventure stays alive as long as the
    // subscription does.
    adventure->Status().UntilPurge(*this).Subscribe([this, adventure] {
        // There is no claim part in this panel: once the reward is ready, both states are hidden.
        StatusParts{availableState, inProgressState, {}}.Follow(adventure);
    });
}

void AdventureExpandedPanel::OnHide(TransitionMode) {
    for (const auto& slot : assignHeroPanels) slot->Hide();
    availableState->Hide();
    inProgressState->Hide();
}

void AdventurePanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("adventurePicture", adventurePicture);
    fields("availableState", availableState);
    fields("inProgressState", inProgressState);
    fields("claimState", claimState);
    fields("expandedPanel", expandedPanel);
    fields("adventureName", adventureName);
    fields("layoutElement", layoutElement);
    fields.Optional("expandedHeight", expandedHeight);
    fields.Optional("collapsedHeight", collapsedHeight);
    fields("expandButton", expandButton);
    fields("collapseButton", collapseButton);
    fields("expandPicture", expandPicture);
    fields("collapsePicture", collapsePicture);
}

void AdventurePanel::Expand(TransitionMode mode) {
    // The null check must stay first, because IsReadyForClaim dereferences the adventure. A panel
    // that is already showing is left alone, so a repeated call doesn't restart the resize or
    // report again.
    if (!adventure || expandedPanel->IsShowing() || IsReadyForClaim()) return;
    Resize(expandedHeight, mode, Ease::OutBack);
    // Only an expansion with a transition is reported to the parent. The forced one in OnShow
    // merely restores the form that the card had.
    if (mode != TransitionMode::Force) ReportChildClick(*this);
    expandedPanel->Show(adventure, mode);
    isExpanded = true;
    ShowArrows();
}

void AdventurePanel::Collapse(TransitionMode mode) {
    // There is no check for a card that is already collapsed: OnShow relies on this call to set
    // the height and arrows for a fresh card.
    if (!adventure) return;
    Resize(collapsedHeight, mode, Ease::OutQuad);
    expandedPanel->Hide(mode);
    isExpanded = false;
    ShowArrows();
}

void AdventurePanel::OnStart() {
    expandButton->Clicked.Subscribe([this] { Expand(TransitionMode::OpenOrClose); }).AddTo(*this);
    collapseButton->Clicked.Subscribe([this] { Collapse(TransitionMode::OpenOrClose); }).AddTo(*this);
}

void AdventurePanel::OnShow(const AdventurePtr& context) {
    Object().SetActive(true);
    // Cards move up when an adventure ends, and the slots of the last one must not stay under the new name.
    if (adventure != context) expandedPanel->Hide(TransitionMode::Force);
    adventure = context;
    adventure->OnInteractionStarted();
    adventureName->Set(adventure->Settings().adventureName.Localize());

    // The flag outlives a second OnShow without a hide between, so a card that gets another
    // adventure keeps its form. OnHide resets it, and the next showing starts collapsed.
    if (isExpanded) {
        Expand(TransitionMode::Force);
    } else {
        Collapse(TransitionMode::Force);
    }
    adventure->Status().UntilPurge(*this).Subscribe([this] { FollowStatus(); });
}

void AdventurePanel::OnHide(TransitionMode mode) {
    isExpanded = false;
    adventurePicture->Hide();
    expandedPanel->Hide();
    for (const auto& state : {availableState, inProgressState, claimState}) state->Hide();
    // Only a forced hide switches the object off here; OnShow switches it on again in either case.
    if (mode == TransitionMode::Force) Object().SetActive(false);
    // Last of all: the adventure may expire now, and this card be shown again with the one that replaces it.
    if (const auto left = std::exchange(adventure, nullptr)) left->OnInteractionFinished();
}

void AdventurePanel::FollowStatus() {
    adventurePicture->Show(adventure);
    StatusParts{availableState, inProgressState, claimState}.Follow(adventure);
    if (!IsReadyForClaim()) return;
    // A claimable card can't be expanded, so an open one is closed as soon as its status changes.
    if (isExpanded) Collapse(TransitionMode::OpenOrClose);
    // Collapse has done this for an open card, but one that was already collapsed still has to
    // lose its expand arrow.
    ShowArrows();
}

void AdventurePanel::Resize(int height, TransitionMode mode, Ease ease) {
    // A resize still running would go on writing its own heights over the new one, even after a
    // forced change.
    Tweens::Kill(*layoutElement);
    // Both functions copy the handle and don't capture `this`, because the tween calls them after
    // this method has returned.
    const auto get = [element = layoutElement] { return element->MinSize().y; };
    const auto set = [element = layoutElement](float value) { element->SetMinHeight(value); };
    if (mode == TransitionMode::Force) return set(static_cast<float>(height));
    // The tween reads its start through `get`, so a resize that interrupts another goes on from
    // the height reached so far.
    Tweens::To(*layoutElement, get, set, static_cast<float>(height), ResizeDuration).SetEase(ease);
}

void AdventurePanel::ShowArrows() {
    // A collapsed card that is ready for claim shows neither arrow, and both buttons are off.
    const bool canExpand = !isExpanded && !IsReadyForClaim();
    expandPicture->SetEnabled(canExpand);
    collapsePicture->SetEnabled(isExpanded);
    // The two buttons lie on top of each other.
    expandButton->Object().SetActive(canExpand);
    collapseButton->Object().SetActive(isExpanded);
}

// Needs an adventure: callers check for null first or run only after OnShow has set it.
bool AdventurePanel::IsReadyForClaim() const {
    return adventure->Status().Value() == AdventureStatus::ReadyForClaim;
}

} // namespace Project
