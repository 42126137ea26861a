/*
 * Fills the panels that offer a locked tent for sale or show an unlocked tent's two upgrades.
 * TentPanel picks between them by the tent's state and, while the tent is locked, polls that state
 * to swap them after a purchase. The upgrade panels share one flow: the base handles the gems
 * button and the two layouts, while a subclass supplies Refresh and Upgrade. They keep only the
 * tent's index and read tiers, ranges and prices anew from FoodsTentMechanic.
 */
#include "screens/mechanics/TentPanels.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/localization/CommonLocalizationKeys.h"
#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PaymentButtons.h"
#include "world/tents/FoodsTentMechanic.h"

namespace Project {
namespace {

std::string RangeText(const std::pair<BigNumber, BigNumber>& coins, const char* separator) {
    return coins.first.ToString() + separator + coins.second.ToString();
}

std::string RangeText(const std::pair<TimeSpan, TimeSpan>& times, const char* separator) {
    const auto text = [](TimeSpan span) {
        return App::CommonLocalizationKeys().TwoSectionsTime(span, /*insertSecondSectionIfZero*/ false,
                                                             /*shortFormat*/ true);
    };
    return text(times.first) + separator + text(times.second);
}

std::string LevelText(const TentTierInfo& tier) {
    return App::CommonLocalizationKeys().LevelShortLocalized(tier.level);
}

} // namespace

void TentPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("incomePanel", incomePanel);
    fields("intervalPanel", intervalPanel);
    fields("lockedState", lockedState);
}

// Runs a second time for the same tent once it is unlocked; that call takes the first branch,
// which closes the offer and starts no new wait. In a state other than these two, the child panels
// stay as they are.
void TentPanel::OnShow(const Tent& tent) {
    if (tent->State() == TentState::Unlocked) {
        lockedState->Hide();
        incomePanel->Show(tent);
        intervalPanel->Show(tent);
    } else if (tent->State() == TentState::Locked) {
        incomePanel->Hide();
        intervalPanel->Hide();
        lockedState->Show(tent);
        // First ends the wait at one match, and UntilPurge ties it to this panel, whose pointer
        // the callback holds. The handle is tested before State() because the tent may be gone by
        // the time a frame checks it.
        Frame::Every()
            .First([tent](Unit) { return tent && tent->State() == TentState::Unlocked; })
            .UntilPurge(*this)
            .Subscribe([this, tent] { OnShow(tent); });
    }
}

void TentPanel::OnHide(TransitionMode mode) {
    for (const auto& panel : {incomePanel, intervalPanel, lockedState}) panel->Hide(mode);
}

void UnlockTentPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("incomeText", incomeText);
    fields("intervalText", intervalText);
    fields("buyButton", buyButton);
}

// A click only asks the mechanic to unlock the tent, and its outcome is not used here: TentPanel
// notices the new state and swaps the panels.
void UnlockTentPanel::OnShow(const Tent& tent) {
    const FoodTentsSettings& settings = Game::FoodsTentMechanic().Settings();
    const int index = tent->Index();
    incomeText->Set(RangeText(settings.OneTimeIncomes(index, 0), " - "));
    intervalText->Set(RangeText(settings.OneTimeIntervals(index, 0), " - "));
    buyButton->Show(settings.UnlockCost(index));
    buyButton->OnClick().UntilPurge(*this).Subscribe([index] { Game::FoodsTentMechanic().Unlock(index); });
}

void UnlockTentPanel::OnHide(TransitionMode mode) {
    buyButton->Hide(mode);
}

void TentUpgradePanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("regularState", regularState);
    fields("currentLevelText", currentLevelText);
    fields("nextLevelText", nextLevelText);
    fields("currentIncreaseText", currentIncreaseText);
    fields("nextIncreaseText", nextIncreaseText);
    fields("gemsButton", gemsButton);
    fields("finalState", finalState);
    fields("finalLevelText", finalLevelText);
    fields("finalIncreaseText", finalIncreaseText);
}

void TentUpgradePanel::OnShow(const Tent& tent) {
    const int index = tent->Index();
    Refresh(index);
    // Subscribed once for each show and not in Refresh, or every upgrade would add a handler and
    // one click would then buy several times. If Upgrade returns false, the tier on display stays
    // as it is.
    gemsButton->OnClick().UntilPurge(*this).Subscribe([this, index] {
        if (Upgrade(index)) Refresh(index);
    });
}

void TentUpgradePanel::OnHide(TransitionMode mode) {
    gemsButton->Hide(mode);
}

// Undoes all that ShowFinalState switches off, since the same panel can go from a fully upgraded
// tent to one that still has tiers left. The button's object is activated before the button is
// shown with its price.
void TentUpgradePanel::ShowRegularState(const TentTierInfo& current, std::string currentChange,
                                        const TentTierInfo& next, std::string nextChange) {
    finalState->SetActive(false);
    regularState->SetActive(true);
    currentLevelText->Set(LevelText(current));
    nextLevelText->Set(LevelText(next));
    currentIncreaseText->Set(std::move(currentChange));
    nextIncreaseText->Set(std::move(nextChange));
    gemsButton->Object().SetActive(true);
    gemsButton->Show(next.gemsCost);
}

// Takes the button down in the reverse order: it is hidden first, and its object is switched off
// after that.
void TentUpgradePanel::ShowFinalState(const TentTierInfo& current, std::string change) {
    gemsButton->Hide();
    gemsButton->Object().SetActive(false);
    regularState->SetActive(false);
    finalState->SetActive(true);
    finalLevelText->Set(LevelText(current));
    finalIncreaseText->Set(std::move(change));
}

void TentIncomePanel::Describe(Fields& fields) {
    TentUpgradePanel::Describe(fields);
    fields("incomeText", incomeText);
}

// Reads the range again on each call, so that an upgrade shows at once. An empty next means that
// no tier is left, and the early return keeps it from being dereferenced.
void TentIncomePanel::Refresh(int index) {
    incomeText->Set(RangeText(Game::FoodsTentMechanic().OneTimeIncomes(index), " ~ "));
    const auto [current, next] = Game::FoodsTentMechanic().GetIncomes(index);
    if (!next) return ShowFinalState(current, current.Increase());
    ShowRegularState(current, current.Increase(), *next, next->Increase());
}

bool TentIncomePanel::Upgrade(int index) {
    return Game::FoodsTentMechanic().UpgradeIncome(index);
}

void TentIntervalPanel::Describe(Fields& fields) {
    TentUpgradePanel::Describe(fields);
    fields("intervalText", intervalText);
}

// Follows the same steps as TentIncomePanel::Refresh, but a tier's effect is given as a decrease,
// since an upgrade here shortens the time.
void TentIntervalPanel::Refresh(int index) {
    intervalText->Set(RangeText(Game::FoodsTentMechanic().OneTimeIntervals(index), " ~ "));
    const auto [current, next] = Game::FoodsTentMechanic().GetIntervals(index);
    if (!next) return ShowFinalState(current, current.Decrease());
    ShowRegularState(current, current.Decrease(), *next, next->Decrease());
}

bool TentIntervalPanel::Upgrade(int index) {
    return Game::FoodsTentMechanic().UpgradeInterval(index);
}

} // namespace Project
