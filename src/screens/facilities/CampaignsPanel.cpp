/*
 * Shows the marketing campaigns as cards, of which one is selected, and starts the selected one
 * through the price button. The panel's two states are chosen in one place, the subscription to
 * ActiveCampaign made in OnShow: no running campaign gives the available state, a running one the
 * countdown. Both states pass through SelectCampaign, which keeps selectedType, the cards, the
 * price and the texts in step. The marketing pointer is held only between OnShow and OnHide, and
 * the methods that read campaign data rely on it.
 */
#include "screens/facilities/CampaignsPanel.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "core/time/SimpleTimer.h"
#include "core/utilities/CanvasGroups.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PriceButtons.h"
#include "presentation/widgets/ProgressBars.h"
#include "presentation/widgets/TimerText.h"
#include "world/marketing/Marketing.h"

namespace Project {

void CampaignElement::Describe(Fields& fields) {
    fields("type", type);
    fields("button", button);
    fields("backImage", backImage);
    fields("frontImage", frontImage);
    fields("backSelected", backSelected);
    fields("frontSelected", frontSelected);
    fields("backDisabled", backDisabled);
    fields("frontDisabled", frontDisabled);
    fields("selectedHeader", selectedHeader);
    fields("disabledHeader", disabledHeader);
    fields("header", header);
    fields("description", description);
}

std::vector<KeyValue> CampaignElement::LocalizationKeyValue() const {
    return {header.LocalizationKeyValue(), description.LocalizationKeyValue()};
}

// Swaps both sprites and shows one of two headers, which carry the same text, so exactly one
// header is enabled after each call.
void CampaignElement::SetSelected(bool isSelected) {
    backImage->SetSprite(isSelected ? backSelected : backDisabled);
    frontImage->SetSprite(isSelected ? frontSelected : frontDisabled);
    selectedHeader->SetEnabled(isSelected);
    disabledHeader->SetEnabled(!isSelected);
}

void CampaignElement::OnCreated() {
    // The card changes nothing on itself when clicked; the panel decides in OnChildClick and calls
    // SetSelected on all its cards.
    button->Clicked.Subscribe([this] { ReportChildClick(*this); }).AddTo(*this);
    selectedHeader->Set(header.Localize());
    disabledHeader->Set(header.Localize());
}

void CampaignsPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("campaigns", campaigns);
    fields("campaignProgress", campaignProgress);
    fields("timerText", timerText);
    fields("campaignEffect", campaignEffect);
    fields("campaignDescription", campaignDescription);
    fields("priceButton", priceButton);
    fields("campaignsAvailableState", campaignsAvailableState);
    fields("campaignActiveState", campaignActiveState);
    fields.Optional("forceStopCampaign", forceStopCampaign);
}

void CampaignsPanel::OnChildClick(CampaignElement& card) {
    // A card can still be hit while the screen fades out.
    if (!marketing || marketing->IsAnyCampaignActive()) return;
    // Must come before ShowDuration, which reads the selectedType stored here.
    SelectCampaign(card.Type());
    ShowDuration();
}

void CampaignsPanel::OnCreated() {
    if (forceStopCampaign) forceStopCampaign->Object().SetActive(false);
}

void CampaignsPanel::OnShow(const Context&, TransitionMode) {
    marketing = Game::FindMarketing();
    // The subscription ends with the purge of this showing, so the next OnShow can subscribe again
    // without doubling it.
    marketing->ActiveCampaign.UntilPurge(*this).Subscribe([this](const ActiveCampaign& campaign) {
        if (campaign.type == CampaignType::None) return SetAvailableState();
        SetActiveState(campaign);
    });
    priceButton->OnClick().UntilPurge(*this).Subscribe([this] {
        // Starting a campaign doesn't touch the widgets here; the switch to the countdown is left
        // to the ActiveCampaign subscription. The check keeps a click from starting a second
        // campaign while one runs.
        if (!marketing->IsAnyCampaignActive()) marketing->StartCampaign(selectedType);
    });
}

void CampaignsPanel::OnHide(TransitionMode) {
    priceButton->Hide();
    campaignProgress->RemoveProgress();
    timerText->RemoveTimer();
    // Tells OnChildClick that the panel is no longer showing.
    marketing = nullptr;
}

void CampaignsPanel::SetAvailableState() {
    Core::Show(*campaignsAvailableState);
    Core::Hide(*campaignActiveState);
    // Passes the remembered choice back in, which restores it after a campaign has ended or the
    // panel was reopened.
    SelectCampaign(selectedType);
    ShowDuration();
}

void CampaignsPanel::SetActiveState(const ActiveCampaign& campaign) {
    Core::Hide(*campaignsAvailableState);
    Core::Show(*campaignActiveState);
    SelectCampaign(campaign.type);
    // The bar and the text share the campaign's own timer, so they count the same time.
    campaignProgress->SetProgressSource(campaign.timer, true);
    timerText->SetTimer(campaign.timer);
}

void CampaignsPanel::SelectCampaign(CampaignType type) {
    // None stands for no choice yet and becomes Posters, so the lookups below get a real type, and
    // selectedType is never None after this line.
    selectedType = type == CampaignType::None ? CampaignType::Posters : type;
    priceButton->SetPrice(marketing->GetCampaignCost(selectedType));
    // A campaign with a percentage of 20 reads "+ 20%".
    campaignEffect->Set(fmt::format("+ {}%", marketing->GetCampaign(selectedType)->GuestTrafficPercentage()));
    const auto selected = GetElement(selectedType);
    if (selected) campaignDescription->Set(selected->Description());
    // Comparing handles marks at most the one card found. If no card has the type, selected is
    // null, all cards are unselected and the description keeps its former text.
    for (const auto& card : campaigns) card->SetSelected(card == selected);
}

// Shows the full length of the selected campaign as a still preview. The sources set by
// SetActiveState are removed first, so that a finished campaign's timer doesn't go on driving the
// bar and the text.
void CampaignsPanel::ShowDuration() {
    campaignProgress->RemoveProgress();
    campaignProgress->SetValue(0);
    timerText->RemoveTimer();
    timerText->SetTime(TimeSpan::FromSeconds(marketing->GetCampaign(selectedType)->DurationInSeconds()), false, false);
}

Handle<CampaignElement> CampaignsPanel::GetElement(CampaignType type) const {
    const auto found = std::ranges::find_if(campaigns, [type](const auto& card) { return card->Type() == type; });
    return found == campaigns.end() ? nullptr : *found;
}

} // namespace Project
