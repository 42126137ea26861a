/*
 * Switches one screen between a page of heroes and a page of adventures. A `ModeButton` sends its
 * page number up to the nearest handler among its ancestors, where `OnChildClick` turns it into a
 * `Mode` and calls `ShowPage`. That records the mode and shows one page's parts after hiding the
 * other's. Opening the screen takes the same path, with the mode from the context.
 */
#include "screens/heroes/HeroesAdventuresScreen.h"

#include "app/Game.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "visitors/adventures/AdventuresMechanic.h"

namespace Project {

void HeroesAdventuresScreen::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("heroesTitle", heroesTitle);
    fields("adventuresTitle", adventuresTitle);
    fields("heroes", heroes);
    fields("trainings", trainings);
    fields("adventures", adventures);
    fields("toHeroes", toHeroes);
    fields("toAdventures", toAdventures);
}

void HeroesAdventuresScreen::OnChildClick(const int& page) {
    // Clicks are dropped while the screen is hidden, and so are those that ask for the page
    // already open.
    if (IsShowing() && Mode{page} != screenMode) ShowPage(Mode{page}, TransitionMode::Next);
}

void HeroesAdventuresScreen::OnShow(const Context& context, TransitionMode) {
    // A context that holds no `Mode` opens the heroes.
    ShowPage(context.As<Mode>().value_or(Mode::Heroes), TransitionMode::Force);
}

void HeroesAdventuresScreen::OnHide(TransitionMode) {
    // Covers the parts of both pages, so it need not know which one is open. `screenMode` is left
    // alone.
    for (const auto& part : {heroes, trainings, adventures, toAdventures, toHeroes}) part->Hide();
}

void HeroesAdventuresScreen::ShowPage(Mode page, TransitionMode mode) {
    screenMode = page;
    if (page == Mode::Heroes) ShowHeroes(mode);
    if (page == Mode::Adventures) ShowAdventures(mode);
}

void HeroesAdventuresScreen::ShowHeroes(TransitionMode mode) {
    adventuresTitle->SetEnabled(false);
    heroesTitle->SetEnabled(true);
    for (const auto& part : {adventures, toHeroes}) part->Hide(mode);
    for (const auto& part : {heroes, trainings}) part->Show({}, mode);
    // The way to the adventures appears only after their tutorial. Until then the button is hidden
    // by force, whatever `mode` the page change uses.
    if (Game::AdventuresMechanic().TutorialCompleted()) {
        toAdventures->Show({}, mode);
    } else {
        toAdventures->Hide(TransitionMode::Force);
    }
}

void HeroesAdventuresScreen::ShowAdventures(TransitionMode mode) {
    heroesTitle->SetEnabled(false);
    adventuresTitle->SetEnabled(true);
    for (const auto& part : {heroes, toAdventures, trainings}) part->Hide(mode);
    for (const auto& part : {adventures, toHeroes}) part->Show({}, mode);
}

void ModeButton::Describe(Fields& fields) {
    fields("button", button);
    fields("mode", mode);
}

void ModeButton::OnStart() {
    // The parameter is `auto` so that the lambda accepts whatever handler type the ancestor search
    // passes in.
    const auto ask = [this](auto& screen) { screen.OnChildClick(mode); };
    button->Clicked.Subscribe([this, ask] { NotifyNearestAncestor<IChildClickHandler<const int>>(Object(), ask); })
        .AddTo(*this);
}

void HeroScreen::Describe(Fields& fields) {
    GenericUIScreen::Describe(fields);
    fields("heroesTrainingPanel", heroesTrainingPanel);
}

} // namespace Project
