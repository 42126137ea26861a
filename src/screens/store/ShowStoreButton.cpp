/*
 * A click opens the store over whatever screen is showing and packs the way back into a
 * `UiCommand`. The command records which screens were open, the context each needs to be shown
 * again, and the transition. The store receives it as its context and runs it on closing.
 */
#include "screens/store/ShowStoreButton.h"

#include "app/Game.h"
#include "app/scenarios/Tutorial.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "screens/facilities/LocationScreen.h"
#include "screens/heroes/HeroesAdventuresScreen.h"
#include "screens/mechanics/TentsScreen.h"
#include "screens/store/UiCommand.h"
#include "world/locations/LocationInstance.h"
#include "world/marketing/Marketing.h"
#include "world/tents/FoodsTentBehaviour.h"

namespace Project {

namespace {

/// Hiding one of the popups would leave its promotion waiting for an answer.
constexpr UiElementType BlockingElements =
    UiElementType::Store | UiElementType::GalleyPopup | UiElementType::PatronPopup;

template <class Screen>
Handle<Screen> Open(UiElementType type) {
    return UiManager::Instance()->GetActiveUiElement(type).As<Screen>();
}

// The first match wins, so if several screens are open at once they share the context of the one
// tested first. Screens not named here are reopened with an empty context.
Context ContextToReopen(UiElementType screens) {
    using enum UiElementType;
    if (HasAny(screens, Location)) return Open<LocationGenericUiScreen>(Location)->ShownLocation();
    if (HasAny(screens, Marketing)) return Game::FindMarketing();
    if (HasAny(screens, HeroesAdventures)) return Open<HeroesAdventuresScreen>(HeroesAdventures)->ScreenMode();
    if (HasAny(screens, Tents)) return Open<TentsScreen>(Tents)->ShownTent();
    return {};
}

void OpenStore() {
    UiManager& ui = *UiManager::Instance();
    // Nothing happens during a tutorial scenario, or while the store itself is already open.
    if (Game::Tutorial().IsAnyScenarioActive() || ui.IsShowing(BlockingElements)) return;

    const UiElementType screens = ui.WhatIsShowingFrom(UiElementType::Screens);
    // With no screen to return to, the store gets no command and falls back on a default one that
    // only closes it.
    if (screens == UiElementType{}) return ui.ShowUiElements(UiElementType::Store);

    // The tents screen holds the camera, and lets it go only when it is properly closed.
    const auto mode = HasAny(screens, UiElementType::Tents) ? TransitionMode::OpenOrClose : TransitionMode::Store;
    UiCommand command;
    command.showElements = screens;
    // This must come before the screens are hidden, because it reads the location, mode or tent
    // from the live screen.
    command.showContext = ContextToReopen(screens);
    command.hideMode = command.showMode = mode;
    ui.HideUiElements(UiElementType::Screens, mode);
    ui.ShowUiElements(UiElementType::Store, command, mode);
}

} // namespace

void ShowStoreButton::Describe(Fields& fields) {
    fields.Optional("button", button);
}

void ShowStoreButton::OnStart() {
    if (!button) button = Object().Get<Button>();
    button->Clicked.Subscribe(OpenStore).AddTo(*this);
}

} // namespace Project
