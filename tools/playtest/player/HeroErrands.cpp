/*
 * Claims finished adventures, sends out teams and trains heroes, in that order. Each errand first
 * works out from the mechanics whether there is anything to do, and opens the page only then. The
 * choice of heroes is made twice, once here to see whether a team exists and once on screen by
 * tapping the top row of the selector, so both must prefer the best hero for a slot.
 */
#include "app/Game.h"
#include "engine/scene/Scene.h"
#include "playtest/player/Errands.h"
#include "screens/heroes/HeroesPage.h"
#include "screens/heroes/SkillPanels.h"
#include "visitors/adventures/AdventuresMechanic.h"
#include "visitors/heroes/HeroesMechanic.h"
#include "visitors/heroes/TrainingsController.h"

namespace Playtest {

namespace {

bool OpenPage(Hands& hands, std::string_view button) {
    // Heroes and adventures share one screen type, so `Open` would accept the wrong page as
    // already open. Getting free first makes sure that the button is really tapped.
    hands.GetFree();
    return hands.Open(UiElementType::HeroesAdventures, button);
}

/// The name of the tile of the hero's weakest skill that can be trained now; null if there is none.
const char* SkillToTrain(Hero& hero) {
    if (hero.IsTraining().Value()) return nullptr;
    const std::pair<HeroSkill, const char*> skills[] = {
        {hero.Primary(), "Primary"}, {hero.Secondary(), "Secondary"}, {hero.Auxiliary(), "Auxiliary"}};
    const char* tile = nullptr;
    int weakest = INT32_MAX;
    for (const auto& [skill, name] : skills) {
        // The comparison is strict, so of equal skills the earlier one wins: with 5, 3 and 3, the
        // tile is "Secondary".
        if (skill.skillType == SkillType::None || skill.value >= weakest) continue;
        if (TrainingStateOf(skill) != SkillTrainingState::None) continue;
        weakest = skill.value;
        tile = name;
    }
    return tile;
}

void TrainHeroes(Hands& hands) {
    const auto& heroes = Game::HeroesMechanic().Heroes.Items();
    if (std::ranges::none_of(heroes, [](const HeroPtr& hero) { return SkillToTrain(*hero); })) return;
    if (!OpenPage(hands, "GameView/Heroes")) return;
    for (const auto& card : FindAllInScene<HeroTrainingPanel>()) {
        if (!card || !card->GetHero()) continue;
        // Asked again for each card, since the taps before may have changed what can be trained.
        // Tiles have the same names on every card, so the search is kept within this one.
        if (const char* tile = SkillToTrain(*card->GetHero())) hands.Tap(tile, &card->Object());
    }
}

// Fills the slots in order, each with the best available hero not yet in the team, as
// `StartAdventures` does by tapping. Earlier picks are not revisited, and one slot that nobody can
// fill means no team.
bool HasTeam(const Adventure& adventure) {
    std::vector<HeroPtr> team;
    for (const SkillRequirement& slot : adventure.Requirements()) {
        HeroPtr best;
        for (const HeroPtr& hero : Game::HeroesMechanic().GetHeroesWithSkill(slot.skillType)) {
            if (hero->HeroAvailability() != HeroAvailability::Available || std::ranges::count(team, hero)) continue;
            if (!best || hero->SkillValue(slot.skillType) > best->SkillValue(slot.skillType)) best = hero;
        }
        if (!best) return false;
        team.push_back(best);
    }
    return true;
}

void ClaimAdventures(Hands& hands) {
    if (!Game::AdventuresMechanic().IsAnyReadyForClaim() || !OpenPage(hands, "GameView/Adventures")) return;
    // The claim button may appear late, hence `TapWhenItComes`. The welcome popup comes only at
    // times, so a miss there is ignored, while a miss on either of the other two ends the loop.
    while (hands.Tap("Results") && hands.TapWhenItComes("ClaimPopup/Claim")) {
        hands.Pause();
        hands.Tap("NewHeroPopup/Welcome");
    }
}

void StartAdventures(Hands& hands) {
    const auto& adventures = Game::AdventuresMechanic().Adventures.Items();
    for (std::size_t i = 0; i < adventures.size(); ++i) {
        const AdventurePtr adventure = adventures[i];
        // Checked anew for each adventure, because the teams sent before have used up heroes.
        if (!adventure->CanOperateWithHeroes() || !HasTeam(*adventure)) continue;
        if (!OpenPage(hands, "GameView/Adventures")) return;

        // Cards and slots count from 1, so the first adventure's first slot is "Card1/Slot1".
        const std::string card = fmt::format("Card{}/", i + 1);
        hands.Tap(card + "Expand");
        for (std::size_t slot = 1; slot <= adventure->Requirements().size(); ++slot) {
            // The selector lists the best first.
            if (hands.Tap(fmt::format("{}Slot{}", card, slot))) hands.Tap("HeroSelectorRow");
        }
        hands.Tap(card + "Start");
    }
}

} // namespace

void SeeToHeroes(Hands& hands) {
    if (Game::AdventuresMechanic().Enabled().Value()) {
        ClaimAdventures(hands);
        StartAdventures(hands);
    }
    if (Game::HeroesMechanic().Enabled().Value()) TrainHeroes(hands);
}

} // namespace Playtest
