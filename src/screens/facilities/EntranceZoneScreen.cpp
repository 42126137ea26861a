/*
 * Shows the entrance fee, the guest flow and a panel for each entrance that is opened or next in
 * line. The screen listens to the count of opened entrances and shows its panels again when it
 * changes. Each panel picks its state in OnShow, from the status its entrance has at that moment,
 * and binds either the buy or the upgrade button. Subscriptions last until the purge of the
 * showing, while the entrance pointer is cleared on hiding.
 */
#include "screens/facilities/EntranceZoneScreen.h"

#include "app/Game.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PriceButtons.h"
#include "screens/facilities/Rates.h"
#include "screens/facilities/Units.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"

namespace Project {

void EntrancePanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("buyHeader", buyHeader);
    fields("buyDescription", buyDescription);
    fields("buyButton", buyButton);
    fields("upgradeHeader", upgradeHeader);
    fields("upgradeDescription", upgradeDescription);
    fields("levelText", levelText);
    fields("guestsFlowText", guestsFlowText);
    fields("guestsFlowPanel", guestsFlowPanel);
    fields("queueRate", queueRate);
    fields("queueRatePanel", queueRatePanel);
    fields("upgradeButton", upgradeButton);
}

void EntrancePanel::OnShow(const Context& context, TransitionMode) {
    entrance = context.Require<std::shared_ptr<Entrance>>();
    // The status is read only here, so a panel changes from buying to upgrading when it is shown
    // again.
    if (entrance->Status() == EntranceStatus::Opened) EnterActiveState();
    if (entrance->Status() == EntranceStatus::Available) EnterAvailableState();
}

void EntrancePanel::OnHide(TransitionMode) {
    buyButton->Hide();
    upgradeButton->Hide();
    queueRate->Hide();
    // The button handlers use this member, so they must not run after the panel is hidden.
    entrance = nullptr;
}

void EntrancePanel::EnterActiveState() {
    SetLook(true);
    queueRate->Show(entrance);
    // Follows SetLook, which activates the upgrade button; in the reverse order a final grade's
    // button would reappear.
    SetUpgradePrice();
    // Keeps the level and the flow up to date after an upgrade without showing the panel anew.
    entrance->Grade.UntilPurge(*this).Subscribe([this](const EntranceGrade& grade) {
        levelText->Set(std::to_string(grade.tier));
        guestsFlowText->Set(PerMinuteText(grade.guestsPerMinute));
    });
    upgradeButton->OnClick().UntilPurge(*this).Subscribe([this] {
        entrance->Upgrade();
        // The new grade has its own cost, or is the final one, which takes the button away.
        SetUpgradePrice();
    });
}

void EntrancePanel::EnterAvailableState() {
    SetLook(false);
    // The queue rate may still be bound from an earlier showing as an opened entrance.
    queueRate->Hide();
    buyButton->SetPrice(entrance->PurchaseCost());
    // Opening changes nothing in this panel directly; the screen's subscription to the opened
    // count brings the new look.
    buyButton->OnClick().UntilPurge(*this).Subscribe([this] { entrance->Open(); });
}

// The buy widgets and the upgrade widgets are exact opposites, so one flag sets them all and
// nothing of the other state is left visible.
void EntrancePanel::SetLook(bool isOpened) {
    for (const auto& text : {buyHeader, buyDescription}) text->SetEnabled(!isOpened);
    buyButton->Object().SetActive(!isOpened);
    for (const auto& text : {upgradeHeader, upgradeDescription, levelText, guestsFlowText}) text->SetEnabled(isOpened);
    guestsFlowPanel->SetActive(isOpened);
    queueRatePanel->SetActive(isOpened);
    upgradeButton->Object().SetActive(isOpened);
}

void EntrancePanel::SetUpgradePrice() {
    const EntranceGrade& grade = entrance->Grade.Value();
    // A final grade has no next step to pay for, so the button is hidden and its price isn't set.
    if (grade.isFinal) return upgradeButton->Object().SetActive(false);
    upgradeButton->SetPrice(grade.upgradeCost);
}

void EntranceZoneScreen::Describe(Fields& fields) {
    GenericUIScreen::Describe(fields);
    fields("feeText", feeText);
    fields("guestsText", guestsText);
    fields("entrancePanels", entrancePanels);
}

void EntranceZoneScreen::ShowSelf(const Context&, TransitionMode) {
    const EntranceZone& zone = Game::EntranceZone();
    feeText->Set(zone.EntranceFee().ShortNameWithCoin());
    zone.GuestsFlow.UntilPurge(*this).Subscribe([this](float flow) { guestsText->Set(PerMinuteText(flow)); });
    zone.OpenedEntrancesCount.UntilPurge(*this).Subscribe([this] { SetEntrancesPanels(); });
}

void EntranceZoneScreen::HideSelf(TransitionMode) {
    for (const auto& panel : entrancePanels) panel->Hide();
}

// Runs on a change of the opened count and shows every visible panel again, so that each one reads
// its entrance's new status.
void EntranceZoneScreen::SetEntrancesPanels() {
    const EntranceZone& zone = Game::EntranceZone();
    // The extra one is the next entrance for sale, capped by how many exist: with 5 entrances, 2
    // opened show 3 panels, and 5 opened show 5 and not 6.
    const auto shown = std::min<std::size_t>(zone.OpenedEntrancesCount.Value() + 1, zone.Entrances().size());
    for (std::size_t i = 0; i < entrancePanels.size(); ++i) {
        entrancePanels[i]->Object().SetActive(i < shown);
        // The cap also keeps this index inside Entrances when there are more panels than
        // entrances.
        if (i < shown) entrancePanels[i]->Show(zone.Entrances()[i]);
    }
}

} // namespace Project
