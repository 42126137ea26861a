/*
 * Deals the current adventures onto a fixed set of cards in list order, and answers the clicks
 * that the cards' parts pass up. The cards are laid out when the page is shown and again when the
 * number of adventures changes. Popups get their context from the part that was clicked, so the
 * page keeps no selection of its own.
 */
#include "screens/adventures/AdventuresPanel.h"

#include "app/Game.h"
#include "engine/content/Fields.h"
#include "screens/adventures/AdventureCard.h"
#include "screens/adventures/AdventureCardStates.h"
#include "screens/adventures/HeroSlots.h"
#include "visitors/adventures/Adventure.h"
#include "visitors/adventures/AdventuresMechanic.h"

namespace Project {

void AdventuresPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("panels", panels);
    fields("assignHeroSelector", assignHeroSelector);
    fields("claimPopup", claimPopup);
    fields("heroAsRewardPopup", heroAsRewardPopup);
    fields("speedUpPopup", speedUpPopup);
}

void AdventuresPanel::OnChildClick(AdventurePanel& expanded) {
    // The sender is left out because it is the card being unfolded; the others fold to make way
    // for it.
    for (const auto& card : panels) {
        if (card.Get() != &expanded && card->IsExpanded()) card->Collapse(TransitionMode::OpenOrClose);
    }
}

void AdventuresPanel::OnChildClick(AssignHeroPanel& slot) {
    if (const AssignHeroContext context = slot.GetContext(); context.IsValid()) assignHeroSelector->Show(context);
}

void AdventuresPanel::OnChildClick(ClaimAdventureState& state) {
    claimPopup->Show(state.GetAdventure());
}

void AdventuresPanel::OnChildClick(InProgressExpandedAdventureState& state) {
    speedUpPopup->Show(state.GetAdventure());
}

void AdventuresPanel::OnShow(const Context&, TransitionMode) {
    Game::AdventuresMechanic().Adventures.Count.UntilPurge(*this).Subscribe([this] { LayOutCards(); });
    speedUpPopup->Hide(TransitionMode::Force);
}

void AdventuresPanel::OnHide(TransitionMode) {
    // The page never opens heroAsRewardPopup itself, but it still has to close it along with the
    // rest.
    for (const auto& popup : {assignHeroSelector, claimPopup, heroAsRewardPopup, speedUpPopup}) popup->Hide();
    for (const auto& card : panels) card->Hide();
}

void AdventuresPanel::LayOutCards() {
    // Hiding a card may expire its adventure, which changes this list and lays the cards out again from within.
    const auto& adventures = Game::AdventuresMechanic().Adventures.Items();
    const auto longest = Game::AdventuresMechanic().LongestInProgress();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (i < adventures.size()) {
            // Must come before the show, which is when the flag takes effect. With three cards and
            // two adventures, cards 0 and 1 are shown and card 2 is hidden; adventures beyond the
            // last card don't appear.
            panels[i]->SetExpanded(adventures[i] == longest);
            panels[i]->Show(adventures[i], TransitionMode::Force);
        } else {
            panels[i]->Hide(TransitionMode::Force);
        }
    }
    // The selector was opened for a slot on a card that may now hold another adventure.
    if (assignHeroSelector->IsShowing()) assignHeroSelector->Hide(TransitionMode::Force);
}

} // namespace Project
