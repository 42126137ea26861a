/*
 * Shows one opened location under two tabs and pages to its neighbours. An arrow asks the
 * locations controller for the next or previous location and calls Show with it, which brings
 * ShowSelf a new context. ShowSelf stores the location and hands it to the main section, which
 * picks the layout for a group or for single guests. The stored location is null while the screen
 * is hidden, and the arrow handlers rely on that.
 */
#include "screens/facilities/LocationScreen.h"

#include "app/Game.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/SelectionIndicator.h"
#include "presentation/widgets/Toggles.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationInstance.h"

namespace Project {

namespace {

// Each other index of the radio group is taken for the permanent section.
constexpr int MainTab = 0;

// Null when there is no city, so that the arrows can do nothing instead of failing.
std::shared_ptr<LocationsController> FindLocations() {
    const auto city = Game::FindCity();
    return city ? city->LocationsController() : nullptr;
}

} // namespace

void LocationGenericUiScreen::Describe(Fields& fields) {
    GenericUIScreen::Describe(fields);
    fields("radioButtonsGroup", radioButtonsGroup);
    fields("locationName", locationName);
    fields("toNextLocation", toNextLocation);
    fields("toPreviousLocation", toPreviousLocation);
    fields("mainSection", mainSection);
    fields("permanentSection", permanentSection);
    fields("selectionIndicator", selectionIndicator);
}

bool LocationGenericUiScreen::CanShow(const Context& context) const {
    return context.Is<LocationPtr>();
}

void LocationGenericUiScreen::OnCreated() {
    GenericUIScreen::OnCreated();
    // The arrows are subscribed once, for the life of the screen, whereas the tab subscription in
    // ShowSelf is renewed with each showing.
    toNextLocation->Clicked.Subscribe([this] { ToNextLocation(); }).AddTo(*this);
    toPreviousLocation->Clicked.Subscribe([this] { ToPreviousLocation(); }).AddTo(*this);
}

void LocationGenericUiScreen::ShowSelf(const Context& context, TransitionMode mode) {
    locationInstance = context.Require<LocationPtr>();
    const auto& opened = Game::City().LocationsController()->OpenedLocations;
    selectionIndicator->SetTotal(opened.Count.Value());
    // The position counts from zero: the third of five locations gives a total of 5 and a
    // selection of 2.
    selectionIndicator->SetSelected(static_cast<int>(std::ranges::find(opened, locationInstance) - opened.begin()));
    locationName->Set(locationInstance->Name());

    // A showing starts on the main tab, even when paging from the permanent one. Both sections are
    // hidden first, so the main one is shown afresh with the new location.
    radioButtonsGroup->SetActiveButton(MainTab);
    permanentSection->Hide(mode);
    mainSection->Hide(mode);
    mainSection->Show(locationInstance, mode);
    radioButtonsGroup->OnRadioButtonSelected().UntilPurge(*this).Subscribe([this](int index) { OnTabSelected(index); });
}

void LocationGenericUiScreen::HideSelf(TransitionMode mode) {
    // Only the section of the selected tab needs hiding, because the other was hidden when the tab
    // changed or the screen was shown.
    locationInstance = nullptr;
    (radioButtonsGroup->CurrentSelected() == MainTab ? mainSection : permanentSection)->Hide(mode);
}

void LocationGenericUiScreen::OnTabSelected(int index) {
    (index == MainTab ? permanentSection : mainSection)->Hide(TransitionMode::Inner3);
    (index == MainTab ? mainSection : permanentSection)->Show(locationInstance, TransitionMode::Inner3);
}

// The arrows can still be hit while the screen fades out, when it has no location.
void LocationGenericUiScreen::ToNextLocation() {
    const auto locations = FindLocations();
    if (locations && locationInstance) Show(locations->Next(locationInstance), TransitionMode::Next);
}

void LocationGenericUiScreen::ToPreviousLocation() {
    const auto locations = FindLocations();
    if (locations && locationInstance) Show(locations->Previous(locationInstance), TransitionMode::Previous);
}

void LocationMainSection::Describe(Fields& fields) {
    UiElementsRoot::Describe(fields);
    fields("individualLocation", individualLocation);
    fields("groupLocation", groupLocation);
}

void LocationMainSection::ShowSelf(const Context& context, TransitionMode mode) {
    locationInstance = context.Require<LocationPtr>();
    // The last location may have been of the other kind, so the layout that does not fit is hidden
    // before the fitting one is shown.
    Layout(!locationInstance->IsGroup()).Hide(mode);
    Layout(locationInstance->IsGroup()).Show(locationInstance, mode);
}

void LocationMainSection::HideSelf(TransitionMode mode) {
    // The exchange clears the field but keeps the location long enough to pick its layout. A
    // second hide finds null and does nothing.
    if (const auto location = std::exchange(locationInstance, nullptr)) Layout(location->IsGroup()).Hide(mode);
}

} // namespace Project
