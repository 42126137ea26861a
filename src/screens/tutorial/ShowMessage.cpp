/*
 * A scenario step that puts a `TutorialInfo` on the tutorial screen. It then either completes at
 * once or hands over to a chain of states that waits for a tap and may hide the screen.
 */
#include "screens/tutorial/ShowMessage.h"

#include "app/Game.h"
#include "app/input/InputStates.h"
#include "core/states/WaitStates.h"
#include "engine/content/Fields.h"
#include "presentation/ui/UiManager.h"
#include "presentation/ui/UiStates.h"
#include "world/cities/City.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

/// A tap that comes sooner was meant for whatever was there before.
constexpr float LeastReadingSeconds = 0.6f;

} // namespace

void TutorialInfo::Describe(Fields& fields) {
    fields.Optional("speakerMode", speakerMode);
    fields.Optional("character", character);
    fields("localizableText", localizableText);
    fields.Optional("showBackground", showBackground);
}

std::string TutorialInfo::GetText() const {
    const auto next = Game::Realm().NextCity();
    // There may be no next city; the cost token then becomes empty text.
    return localizableText.Localize({
        {CityFactor, std::to_string(Game::City().Settings().relativeIncomeFactor)},
        {RelocationCost, next ? next->Settings().purchaseCost.ShortNameWithCoin() : ""},
    });
}

void ShowMessage::Describe(Fields& fields) {
    fields.Optional("completeWithAnyClick", completeWithAnyClick);
    fields.Optional("hideAfterClick", hideAfterClick);
    fields("info", info);
}

void ShowMessage::Enter(IStackStateMachine& machine) {
    HideOnFailure(machine, UiElementType::Tutorial);
    UiManager::Instance()->ShowUiElements(UiElementType::Tutorial, info);
    // The scenario moves on at once and the message stays up, so `hideAfterClick` has no effect
    // here.
    if (!completeWithAnyClick) return machine.StateCompleted(*this);

    // The states run in order: 0.6 seconds pass before a tap counts, and only then can the screen
    // be hidden.
    StateList steps{State<WaitState>(LeastReadingSeconds), State<WaitForAnyClickState>()};
    if (hideAfterClick) steps.push_back(State<HideUiState>(UiElementType::Tutorial));
    machine.ReplaceState(std::move(steps));
}

} // namespace Project
