/*
 * Shows one location as a row whose look depends on its availability: figures when opened, a price
 * button when available, or one of two blocked signs. OnShow stores the location and passes its
 * status to SetState, which sets every part that depends on it. Later changes come through
 * SetState too, from a purchase in Buy or from a blocked location becoming available. The location
 * is held until OnHide, and SetState and SetFigures need it.
 */
#include "screens/facilities/LocationEarningsPanel.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "app/input/InputObjects.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PriceButtons.h"
#include "world/locations/LocationArchetype.h"
#include "world/locations/LocationInstance.h"
#include "world/money/MoneyController.h"

namespace Project {

using enum LocationAvailabilityStatus;

void LocationEarningsPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("locationName", locationName);
    fields("locationPicture", locationPicture);
    fields("levelText", levelText);
    fields("cost", cost);
    fields("income", income);
    fields("maxGuests", maxGuests);
    fields("costText", costText);
    fields("incomeText", incomeText);
    fields("maxGuestsText", maxGuestsText);
    fields("buyButton", buyButton);
    fields("blockedByLocation", blockedByLocation);
    fields("blockedByCity", blockedByCity);
    fields("best", best);
    fields("worst", worst);
}

std::vector<KeyValue> LocationEarningsPanel::LocalizationKeyValue() const {
    return {cost.LocalizationKeyValue(), income.LocalizationKeyValue(), maxGuests.LocalizationKeyValue()};
}

void LocationEarningsPanel::SetNumber(int number) {
    // Appends to the present tag, so it must be called once per row: with number 3 a tag "Buy"
    // becomes "Buy3", and a second call would make it "Buy33". A button without an input object is
    // left alone.
    if (const auto input = buyButton->Object().Get<InputObject>()) input->SetTag(input->Tag() + std::to_string(number));
}

void LocationEarningsPanel::SetAsBest() {
    best->SetActive(true);
    worst->SetActive(false);
}

void LocationEarningsPanel::SetAsWorst() {
    worst->SetActive(true);
    best->SetActive(false);
}

void LocationEarningsPanel::OnShow(const LocationPtr& location) {
    // Rejected before anything is stored or drawn, since SetState has no look for it.
    if (location->Status() == None) throw std::out_of_range(location->ToString() + " has no status");
    locationInstance = location;
    locationName->Set(location->Name());
    locationPicture->SetSprite(location->Archetype()->Settings().locationPicture145x145.Load());
    // The screen calls SetAsBest and SetAsWorst after showing the rows, so marks from the last
    // comparison are cleared here.
    best->SetActive(false);
    worst->SetActive(false);
    SetState(location->Status());
    buyButton->OnClick().UntilPurge(*this).Subscribe([this] { Buy(); });

    // Only this status is watched; a row with another one changes through Buy or the next show.
    if (location->Status() != BlockedByLocation) return;
    // Takes only the first change to Available, and ends with the showing if none comes.
    location->GetEntity()
        .OnChanged<LocationAvailabilityComponent>()
        .First([](const auto& change) { return change.component->status == Available; })
        .UntilPurge(*this)
        .Subscribe([this] { SetState(Available); });
}

void LocationEarningsPanel::OnHide(TransitionMode) {
    buyButton->Hide();
    locationInstance = nullptr;
}

// Sets each part on or off for the given status, so it can be called from any former state. The
// status is passed in and not read from the location.
void LocationEarningsPanel::SetState(LocationAvailabilityStatus status) {
    for (const auto& text : {levelText, costText, incomeText, maxGuestsText}) text->SetEnabled(status == AlreadyOpened);
    // Figures are filled only for an opened location; in other states their texts are disabled.
    if (status == AlreadyOpened) SetFigures();

    if (status == Available) {
        // The price comes from the archetype, as does the sum that Buy spends, so the two agree.
        buyButton->SetPrice(locationInstance->Archetype()->PurchaseCost());
    } else {
        buyButton->Hide();
    }
    buyButton->SetBlocked(status != Available);
    buyButton->Object().SetActive(status == Available);

    blockedByLocation->SetActive(status == BlockedByLocation);
    blockedByCity->SetActive(status == BlockedByCity);
}

void LocationEarningsPanel::SetFigures() {
    levelText->Set(std::to_string(locationInstance->Level.Value()));
    costText->Set(cost.Localize() + " " + locationInstance->Price.Value().ShortNameWithCoin());
    incomeText->Set(income.Localize() + " " + locationInstance->IncomePerMinute.Value().ShortNameWithCoin());
    // One decimal is shown, so 12.34 guests a minute reads as 12.3 after the label.
    maxGuestsText->Set(fmt::format("{} {:.1f}", maxGuests.Localize(), locationInstance->MaxGuestsPerMinute()));
}

void LocationEarningsPanel::Buy() {
    // Keeps the location alive and reachable through Open, even if OnHide clears the member
    // meanwhile.
    const LocationPtr location = locationInstance;
    // Checked before paying, so that a second click on a location already opened costs nothing.
    if (location->Status() != Available) return;
    // If the money can't be spent, the row stays as it is and the location isn't opened.
    if (!Game::MoneyController().TrySpendMoney(location->Archetype()->PurchaseCost())) return;
    location->Open();
    // Whatever listens for the opening may have closed the screen.
    if (locationInstance) SetState(AlreadyOpened);
}

} // namespace Project
