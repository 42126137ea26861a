/*
 * Fills the earnings screen with one row per city location and marks the best and worst earners,
 * and shows the income totals in a separate panel. On each showing the row count is matched to the
 * city first, because SetBestWorst pairs row and location by index. A change in the number of
 * opened locations then refreshes the rows and the trainings total. Rows are kept when the screen
 * hides and are destroyed when the session closes.
 */
#include "screens/facilities/EarningsScreen.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/cycle/GameCycleController.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/facilities/LocationEarningsPanel.h"
#include "world/cities/City.h"
#include "world/cities/IncomeController.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationInstance.h"
#include "world/money/MasterOfCoins.h"

namespace Project {

void EarningsScreen::Describe(Fields& fields) {
    GenericUIScreen::Describe(fields);
    fields("locationsRoot", locationsRoot);
    fields("rowTemplate", rowTemplate);
}

void EarningsScreen::OnCreated() {
    GenericUIScreen::OnCreated();
    // Bound to the screen's lifetime and not to a showing, so the rows are also dropped if the
    // session closes while the screen is hidden.
    App::GameCycleController().OnSessionClosed.Subscribe([this] { SetRowCount(0); }).AddTo(*this);
}

void EarningsScreen::ShowSelf(const Context&, TransitionMode) {
    const auto city = Game::City().LocationsController();
    SetRowCount(city->Locations().size());
    // The lambda holds the controller, so it can read the current list at each change of the
    // count.
    city->OpenedLocations.Count.UntilPurge(*this).Subscribe([this, city] { SetBestWorst(city->Locations()); });
}

void EarningsScreen::HideSelf(TransitionMode) {
    for (const auto& row : locations) row->Hide();
}

/// Shows every row anew, which clears its marks.
void EarningsScreen::SetBestWorst(const std::vector<LocationPtr>& cityLocations) {
    const auto incomeOf = [&](std::size_t index) { return cityLocations[index]->IncomePerMinute.Value(); };
    std::size_t best = 0;
    std::size_t worst = 0;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        // Show comes before the marks are set, as it clears them. The checked access throws if
        // there are more rows than locations.
        locations[i]->Show(cityLocations.at(i));
        // Unopened locations get their row but don't compete for a mark.
        if (cityLocations[i]->Status() != LocationAvailabilityStatus::AlreadyOpened) continue;
        // Strict comparisons keep the earlier row on a tie. With three opened locations earning
        // 30, 10 and 50, worst ends at index 1 and best at index 2.
        if (incomeOf(i) < incomeOf(worst)) worst = i;
        if (incomeOf(i) > incomeOf(best)) best = i;
    }
    // One row can't be both, so no marks are given, as when all the opened locations earn the same
    // as the first.
    if (best == worst) return;
    locations[best]->SetAsBest();
    locations[worst]->SetAsWorst();
}

// Adds or removes rows at the end only, so the remaining rows keep their place and number. Going
// from 3 to 5 creates rows 4 and 5; a count of 0 destroys them all.
void EarningsScreen::SetRowCount(std::size_t count) {
    for (; locations.size() > count; locations.pop_back()) locations.back()->Object().Destroy();
    while (locations.size() < count) {
        locations.push_back(Instantiate(rowTemplate, locationsRoot)->Get<LocationEarningsPanel>());
        // The size is read after the push, so numbers start at 1. It is done once per row, because
        // SetNumber appends to the tag.
        locations.back()->SetNumber(static_cast<int>(locations.size()));
    }
}

void EarningsPanel::Describe(Fields& fields) {
    UiElementsRoot::Describe(fields);
    fields("trainingsIncomeLabel", trainingsIncomeLabel);
    fields("trainingsIncome", trainingsIncome);
    fields("entrancesIncomeLabel", entrancesIncomeLabel);
    fields("entrancesIncome", entrancesIncome);
    fields("gradient", gradient);
    fields("lambPicture", lambPicture);
    fields("lambFontsMaterial", lambFontsMaterial);
    fields.Optional("noLambFontsMaterial", noLambFontsMaterial);
}

void EarningsPanel::ShowSelf(const Context&, TransitionMode) {
    // Read once per showing: a change of HasLamb while the panel is open appears at the next show.
    const bool hasLamb = Game::MasterOfCoins().HasLamb.Value();
    gradient->SetEnabled(hasLamb);
    lambPicture->SetEnabled(hasLamb);
    for (const auto& text : {trainingsIncomeLabel, trainingsIncome, entrancesIncomeLabel, entrancesIncome}) {
        text->SetMaterial(hasLamb ? lambFontsMaterial : noLambFontsMaterial);
    }

    const City& city = Game::City();
    entrancesIncome->Set(city.IncomeController()->ActualEntranceIncomePerMinute().ShortNameWithCoin());
    // Only the trainings total follows the number of opened locations; the entrance income above
    // is set once per showing.
    city.LocationsController()->OpenedLocations.Count.UntilPurge(*this).Subscribe([this] { SetTrainingsIncome(); });
}

void EarningsPanel::SetTrainingsIncome() {
    trainingsIncome->Set(Game::City().IncomeController()->TotalTrainingsIncomePerMinute().ShortNameWithCoin());
}

} // namespace Project
