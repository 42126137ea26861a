/*
 * Fills the parts of a card that depend on where its adventure stands: on offer, under way or
 * finished. Each part gets the adventure when it is shown and lets go of its timers, rewards or
 * pointer when it is hidden. The finished part and the speed-up button don't act themselves: they
 * report a click, and the receiver asks them for the adventure. The start button is different and
 * starts the adventure directly.
 */
#include "screens/adventures/AdventureCardStates.h"

#include "app/App.h"
#include "app/localization/CommonLocalizationKeys.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/ui/ChildEvents.h"
#include "presentation/widgets/TimerText.h"

namespace Project {

void AvailableAdventureState::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("rewardedInfoPanel", rewardedInfoPanel);
    fields("bestBeforeText", bestBeforeText);
    fields("expirationTimer", expirationTimer);
    fields("bestBefore", bestBefore);
    fields("rightAway", rightAway);
}

std::vector<KeyValue> AvailableAdventureState::LocalizationKeyValue() const {
    return {bestBefore.LocalizationKeyValue(), rightAway.LocalizationKeyValue()};
}

void AvailableAdventureState::OnShow(const AdventurePtr& adventure) {
    rewardedInfoPanel->Show(adventure);
    bestBeforeText->Set(bestBefore.Localize());

    // The status is read once and not followed, so moving from the countdown to the last-moment
    // text takes another show. Any other status leaves the timer and its text untouched.
    const AdventureStatus status = adventure->Status().Value();
    if (status == AdventureStatus::Available) {
        expirationTimer->SetTimer(adventure->State().expirationTimer);
    } else if (status == AdventureStatus::AlmostExpired) {
        // The timer goes first, so that a countdown still attached can't write over the fixed
        // words.
        expirationTimer->RemoveTimer();
        expirationTimer->GetText().Set(rightAway.Localize());
    }
}

void AvailableAdventureState::OnHide(TransitionMode) {
    rewardedInfoPanel->Hide();
    expirationTimer->RemoveTimer();
}

void InProgressAdventureState::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("rewardsInfoPanel", rewardsInfoPanel);
    fields("stateText", stateText);
    fields("inProgress", inProgress);
    fields("timerText", timerText);
}

void InProgressAdventureState::OnShow(const AdventurePtr& adventure) {
    // For any other status nothing is filled in, yet the hide below still runs in full.
    if (adventure->Status().Value() != AdventureStatus::InProgress) return;
    stateText->Set(inProgress.Localize());
    rewardsInfoPanel->Show(adventure);
    timerText->SetTimer(adventure->State().progressTimer);
}

void InProgressAdventureState::OnHide(TransitionMode) {
    rewardsInfoPanel->Hide();
    timerText->RemoveTimer();
}

void ClaimAdventureState::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("toResultsButton", toResultsButton);
}

void ClaimAdventureState::OnShow(const AdventurePtr& context) {
    adventure = context;
    toResultsButton->Clicked.UntilPurge(*this).Subscribe([this] { ReportChildClick(*this); });
}

void AvailableExpandedAdventureState::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("durationText", durationText);
    fields("startButton", startButton);
}

void AvailableExpandedAdventureState::OnStart() {
    const auto start = [this] {
        // A copy, because starting hides this part.
        if (const auto started = adventure) started->StartAdventure();
    };
    // Subscribed once for the life of the element, not once per show. A click can therefore find
    // no adventure, which is why the handler checks for one.
    startButton->Clicked.Subscribe(start).AddTo(*this);
}

void AvailableExpandedAdventureState::OnShow(const AdventurePtr& context) {
    adventure = context;
    durationText->Set(App::CommonLocalizationKeys().FromTimespan(adventure->Settings().duration.TimeSpan()));
    // The added first value runs the check at once, so the button is right before any hero is
    // picked or removed.
    adventure->HeroStateChanged.StartWith({}).UntilPurge(*this).Subscribe(
        [this] { startButton->SetInteractable(adventure->CanStart()); });
}

void AvailableExpandedAdventureState::OnHide(TransitionMode) {
    // The field is emptied before the heroes leave, so whatever their dismissal sets off finds no
    // adventure here. Heroes stay put when the adventure no longer lets them be changed.
    const auto left = std::exchange(adventure, nullptr);
    if (left && left->CanOperateWithHeroes()) left->DismissAllHeroes(true);
}

void InProgressExpandedAdventureState::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("speedUpButton", speedUpButton);
}

void InProgressExpandedAdventureState::OnShow(const AdventurePtr& context) {
    adventure = context;
    speedUpButton->Object().SetActive(true);
    speedUpButton->Clicked.UntilPurge(*this).Subscribe([this] { ReportChildClick(*this); });
}

void InProgressExpandedAdventureState::OnHide(TransitionMode) {
    speedUpButton->Object().SetActive(false);
    adventure.reset();
}

} // namespace Project
