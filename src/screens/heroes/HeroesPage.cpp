/*
 * Lists the player's heroes as cards and opens a popup for the one clicked. `HeroesTrainingPanel`
 * matches the number of cards to the number of heroes, then shows each card with its hero. A card
 * reports clicks to the panel, which reads the hero back through `GetHero`. Each card also follows
 * its hero's training flag to swap its lower part.
 */
#include "screens/heroes/HeroesPage.h"

#include "app/Game.h"
#include "engine/content/Cloning.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "visitors/adventures/AdventuresMechanic.h"
#include "visitors/heroes/HeroesMechanic.h"

namespace Project {

void HeroTrainingPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("portrait", portrait);
    fields("heroName", heroName);
    fields("heroButton", heroButton);
    fields("pickSkillPanel", pickSkillPanel);
    fields("trainingState", trainingState);
}

void HeroTrainingPanel::OnStart() {
    heroButton->Clicked.Subscribe([this] { ReportChildClick(*this); }).AddTo(*this);
}

void HeroTrainingPanel::OnShow(const HeroPtr& context) {
    hero = context;
    portrait.Load(hero->Settings().portrait);
    heroName->Set(hero->Settings().heroName.Localize());
    // Sets the first state by force; the subscription below then handles changes alone, with a
    // transition of their own.
    ShowLowerPart(hero->IsTraining().Value(), TransitionMode::Force);
    hero->IsTraining().Changes().UntilPurge(*this).Subscribe(
        [this](bool isTraining) { ShowLowerPart(isTraining, TransitionMode::Inner3); });
}

void HeroTrainingPanel::OnHide(TransitionMode) {
    portrait.Purge();
    // With the hero gone, `GetHero` returns null and the page ignores a click on this card.
    hero.reset();
    pickSkillPanel->Hide(TransitionMode::Force);
    trainingState->Hide(TransitionMode::Force);
}

// Hides one part before showing the other. With `isTraining` true, `pickSkillPanel` goes and
// `trainingState` is shown for the hero; with false it is the reverse.
void HeroTrainingPanel::ShowLowerPart(bool isTraining, TransitionMode mode) {
    (isTraining ? pickSkillPanel : trainingState)->Hide(mode);
    (isTraining ? trainingState : pickSkillPanel)->Show(hero, mode);
}

void LockedHeroesPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("heroes", heroes);
    fields("panels", panels);
}

void LockedHeroesPanel::OnShow(const Context&, TransitionMode) {
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        // The two lists are matched by index. `at` throws if there are fewer panels than ids,
        // while surplus panels are left as they are. The unlock state is read once per show, not
        // followed.
        panels.at(i)->SetActive(!Game::HeroesMechanic().IsUnlocked(heroes[i]));
    }
}

void HeroesTrainingPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("cardTemplate", cardTemplate);
    fields("root", root);
    fields("lockedHeroes", lockedHeroes);
    fields("getMoreHeroes", getMoreHeroes);
    fields("heroPopup", heroPopup);
}

void HeroesTrainingPanel::OnChildClick(HeroTrainingPanel& card) {
    if (card.GetHero()) heroPopup->Show(card.GetHero());
}

void HeroesTrainingPanel::OnShow(const Context&, TransitionMode) {
    // A popup left from an earlier visit must not cover the list.
    heroPopup->Hide(TransitionMode::Force);

    const auto& heroes = Game::HeroesMechanic().Heroes.Items();
    // Has to come before the loop, which indexes `panels` by hero.
    SetCardsCount(heroes.size());
    for (std::size_t i = 0; i < heroes.size(); ++i) panels[i]->Show(heroes[i]);

    const bool canFindMore = Game::AdventuresMechanic().TutorialCompleted();
    if (canFindMore) lockedHeroes->Show();
    getMoreHeroes->SetActive(canFindMore);
    // Moves the entry behind its siblings: with 5 children under its parent it gets index 4. This
    // comes after the cards are made, as new ones are added under `root`.
    getMoreHeroes->SetSiblingIndex(static_cast<int>(getMoreHeroes->Parent()->Children().size()) - 1);
}

void HeroesTrainingPanel::OnHide(TransitionMode) {
    lockedHeroes->Hide();
    heroPopup->Hide();
    // The cards are hidden but stay in `panels`, so the next show can use them again.
    for (auto card = panels.rbegin(); card != panels.rend(); ++card) (*card)->Hide();
}

// Reuses the cards there are and changes only the difference: going from 3 cards to 5 makes two,
// and going from 3 to 2 destroys the last.
void HeroesTrainingPanel::SetCardsCount(std::size_t count) {
    while (panels.size() < count) panels.push_back(Instantiate(cardTemplate, root)->Get<HeroTrainingPanel>());
    // The object is destroyed in the body, before `pop_back` drops the handle to it.
    for (; panels.size() > count; panels.pop_back()) panels.back()->Object().Destroy();
}

} // namespace Project
