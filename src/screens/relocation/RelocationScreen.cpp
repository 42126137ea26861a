/*
 * Pages through the cities and sells the move to a locked one. RelocationScreen holds the page
 * index; on a turn it hides the single CityPanel and, after a short delay, shows it again with the
 * city at the new index, or with an empty context past the last city. CityPanel fills itself from
 * that context, and its buy button starts the purchase and relocation through the realm.
 */
#include "screens/relocation/RelocationScreen.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/Game.h"
#include "app/localization/CommonLocalizationKeys.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PriceButtons.h"
#include "presentation/widgets/SelectionIndicator.h"
#include "world/cities/City.h"
#include "world/realm/Realm.h"

namespace Project {

void CityPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("nameText", nameText);
    fields("descriptionText", descriptionText);
    fields("incomeText", incomeText);
    fields("cityPicture", cityPicture);
    fields("buyButton", buyButton);
    fields("finalState", finalState);
    fields("hiddenName", hiddenName);
    fields("hiddenDescription", hiddenDescription);
    fields("hiddenSprite", hiddenSprite);
}

std::vector<KeyValue> CityPanel::LocalizationKeyValue() const {
    return {hiddenName.LocalizationKeyValue(), hiddenDescription.LocalizationKeyValue()};
}

void CityPanel::OnShow(const Context& context, TransitionMode) {
    if (!context.IsEmpty()) return ShowCity(*context.Require<std::shared_ptr<City>>());
    Fill(hiddenName, hiddenDescription, hiddenSprite, "?");
    buyButton->Object().SetActive(false);
    finalState->SetActive(false);
}

void CityPanel::OnHide(TransitionMode) {
    cityPicture.Purge();
    buyButton->Hide();
}

void CityPanel::ShowCity(const City& city) {
    // Rejected before any text or button changes.
    if (city.CityStatus() == CityStatus::None) throw std::out_of_range(city.ToString() + " has no status");
    const CitySettingsComponent& settings = city.Settings();
    const std::string factor = std::to_string(settings.relativeIncomeFactor);
    const bool ahead = city.CityStatus() == CityStatus::Locked;
    buyButton->Object().SetActive(ahead);
    finalState->SetActive(!ahead);
    // A city that is not locked has nothing to sell, so the price and the click below are set up
    // for a locked one only.
    if (!ahead) return Fill(settings.cityName, settings.cityDescription, settings.cityPicture, factor);

    // A locked city appears under its ithaca name, description and picture, but with its own
    // income factor.
    Fill(settings.ithacaName, settings.ithacaDescription, settings.ithacaPicture, factor);
    buyButton->SetPrice(settings.purchaseCost);
    // Bound to the panel's purge because the same panel serves one page after another, and a
    // leftover subscription would make one click buy more than once.
    buyButton->OnClick().UntilPurge(*this).Subscribe([] { Game::Realm().PurchaseAndRelocate(); });
}

void CityPanel::Fill(const LocalizableText& name, const LocalizableText& description, const AssetRef<Sprite>& picture,
                     std::string_view incomeFactor) {
    nameText->Set(name.Localize());
    descriptionText->Set(description.Localize());
    // With a factor of 3 and the label "Income" this gives "Income: <sprite=0>x3"; the page beyond
    // the last city passes "?" and ends in "x?".
    incomeText->Set(fmt::format("{}: <sprite=0>x{}", App::CommonLocalizationKeys().Income(), incomeFactor));
    cityPicture.Load(picture);
}

void RelocationScreen::Describe(Fields& fields) {
    GenericUIScreen::Describe(fields);
    fields("cityPanel", cityPanel);
    fields("toPreviousButton", toPreviousButton);
    fields("toNextButton", toNextButton);
    fields.Optional("showCityPanelDelay", showCityPanelDelay);
    fields("selectionIndicator", selectionIndicator);
}

void RelocationScreen::OnCreated() {
    GenericUIScreen::OnCreated();
    toNextButton->Clicked.Subscribe([this] { TurnPage(TransitionMode::Next); }).AddTo(*this);
    toPreviousButton->Clicked.Subscribe([this] { TurnPage(TransitionMode::Previous); }).AddTo(*this);
}

void RelocationScreen::ShowSelf(const Context&, TransitionMode) {
    // A page turn still waiting must not fire into the new showing.
    pageChange.Dispose();
    currentCityIndex = Game::Realm().CurrentCityIndex();
    // Counts the pages up to the current city and one more: at index 2 the pages are 0 to 3, so
    // the total is 4.
    selectionIndicator->SetTotal(currentCityIndex + 2);
    SetButtons();
    ShowPage(TransitionMode::OpenOrClose);
}

void RelocationScreen::HideSelf(TransitionMode) {
    pageChange.Dispose();
    cityPanel->Hide();
}

void RelocationScreen::TurnPage(TransitionMode direction) {
    const bool forward = direction == TransitionMode::Next;
    // Checked here as well as in SetButtons, so the index cannot leave the range whatever the
    // buttons look like.
    if (!IsShowing() || !(forward ? HasNextPage() : currentCityIndex > 0)) return;
    currentCityIndex += forward ? 1 : -1;
    SetButtons();
    cityPanel->Hide(direction);
    // Going forward marks the new page at once; going back leaves the mark until ShowPage runs.
    if (forward) selectionIndicator->SetSelected(currentCityIndex);

    // A quick second turn replaces the waiting one, so the panel is shown once, for the latest
    // index.
    pageChange.Dispose();
    pageChange = Frame::AfterSeconds(showCityPanelDelay, [this, direction] { ShowPage(direction); }).AddTo(*this);
}

void RelocationScreen::ShowPage(TransitionMode mode) {
    const auto& cities = Game::Realm().Cities();
    selectionIndicator->SetSelected(currentCityIndex);
    // With five cities, index 5 is the page beyond them and gets an empty context.
    cityPanel->Show(currentCityIndex < std::ssize(cities) ? Context(cities[currentCityIndex]) : Context(), mode);
}

void RelocationScreen::SetButtons() {
    toPreviousButton->Object().SetActive(currentCityIndex > 0);
    toNextButton->Object().SetActive(HasNextPage());
}

bool RelocationScreen::HasNextPage() const {
    const auto& cities = Game::Realm().Cities();
    // The size test must come first, as the index may be one past the end. A locked city is the
    // last page; if the last city is not locked, the page beyond it follows.
    return currentCityIndex < std::ssize(cities) && cities[currentCityIndex]->CityStatus() != CityStatus::Locked;
}

} // namespace Project
