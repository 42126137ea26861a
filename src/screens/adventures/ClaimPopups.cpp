/*
 * Presents a finished adventure and pays out its rewards. The claim popup fills in the outcome and
 * passes each hero's result to a row of its own. The button and the back key both end in Claim,
 * which compares the hero list before and after to find a newcomer and introduces that hero in a
 * second popup. The adventure is held from show to hide, and everything in between reads it from
 * the field.
 */
#include "screens/adventures/ClaimPopups.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/Game.h"
#include "app/input/InputController.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/adventures/RewardInfos.h"
#include "visitors/adventures/Outcome.h"
#include "visitors/heroes/HeroesMechanic.h"
#include "visitors/heroes/SkillsConfig.h"

namespace Project {

void HeroResultPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("skillsConfig", skillsConfig);
    fields("ranksConfig", ranksConfig);
    fields("skillBackground", skillBackground);
    fields("skillPicture", skillPicture);
    fields("skillText", skillText);
    fields("resultText", resultText);
    fields("portraitBackground", portraitBackground);
    fields("portraitPicture", portraitPicture);
    fields("wreathPicture", wreathPicture);
    fields("tillNextReward", tillNextReward);
    fields("maxReward", maxReward);
    fields.Optional("format", format);
}

std::vector<KeyValue> HeroResultPanel::LocalizationKeyValue() const {
    return {tillNextReward.LocalizationKeyValue(), maxReward.LocalizationKeyValue()};
}

void HeroResultPanel::OnShow(const Context& context, TransitionMode) {
    const auto result = context.As<HeroResult>();
    // Done before the early return, so that a row without a hero goes blank and doesn't keep the
    // previous one's picture and text.
    SetPartsVisible(result && result->hero);
    if (!result || !result->hero) return;

    skillPicture->SetSprite(skillsConfig->Enabled(result->skillType));
    skillText->Set(skillsConfig->SkillName(result->skillType));
    portraitPicture.Load(result->hero->Settings().portrait);
    wreathPicture.Load(ranksConfig->Wreath(result->rank));

    // The joke comes first, and a bracketed line may follow. Gold gets the maxReward text alone; a
    // lower rank with tillNextRank at 3 gets 3 and the tillNextReward text. At zero or less, a
    // lower rank gets no second line.
    std::string text = result->Joke();
    if (result->rank == RewardRank::Gold) {
        text += "\n" + format.Format(fmt::format("({})", maxReward.Localize()));
    } else if (result->tillNextRank > 0) {
        text += "\n" + format.Format(fmt::format("({} {})", result->tillNextRank, tillNextReward.Localize()));
    }
    resultText->Set(std::move(text));
}

void HeroResultPanel::OnHide(TransitionMode mode) {
    portraitPicture.Purge();
    wreathPicture.Purge();
    // Other modes leave the parts switched as they are; the next show sets them again in either
    // case.
    if (mode == TransitionMode::Force) SetPartsVisible(false);
}

void HeroResultPanel::SetPartsVisible(bool visible) {
    for (const auto& image :
         {skillBackground, skillPicture, portraitBackground, portraitPicture.GetImage(), wreathPicture.GetImage()}) {
        image->SetEnabled(visible);
    }
    skillText->SetEnabled(visible);
    resultText->SetEnabled(visible);
}

void HeroAsRewardPopup::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("heroName", heroName);
    fields("heroDescription", heroDescription);
    fields("heroPortrait", heroPortrait);
}

void HeroAsRewardPopup::OnShow(const HeroPtr& hero) {
    heroName->Set(hero->Settings().heroName.Localize());
    heroDescription->Set(hero->Settings().heroDescription.Localize());
    heroPortrait.Load(hero->Settings().portrait);
}

void ClaimAdventureRewardPopup::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("ranksConfig", ranksConfig);
    fields("heroAsRewardPopup", heroAsRewardPopup);
    fields("adventurePicture", adventurePicture);
    fields("titleText", titleText);
    fields("outcomeText", outcomeText);
    fields("heroResultPanels", heroResultPanels);
    fields("separator2", separator2);
    fields("rewardInfos", rewardInfos);
    fields("wreathPicture", wreathPicture);
    fields("rankNumberText", rankNumberText);
    fields("rankText", rankText);
    fields("claimButton", claimButton);
}

void ClaimAdventureRewardPopup::OnStart() {
    claimButton->Clicked.Subscribe([this] { Claim(); }).AddTo(*this);
}

void ClaimAdventureRewardPopup::OnShow(const AdventurePtr& context) {
    adventure = context;
    adventurePicture->Show(adventure);
    titleText->Set(adventure->Settings().adventureName.Localize());
    // Registered ahead of the early return below, so the back key works even when there is no
    // outcome to show. OnHide takes the registration back.
    App::InputController().AddBackButtonHandler(*this);
    // ShowOutcome dereferences the outcome without a check and relies on this one. The picture and
    // title are already in place by then.
    if (adventure->Status().Value() != AdventureStatus::ReadyForClaim || !adventure->Outcome()) return;
    ShowOutcome();
    ShowHeroResults();
}

void ClaimAdventureRewardPopup::OnHide(TransitionMode) {
    App::InputController().RemoveBackButtonHandler(*this);
    adventurePicture->Hide();
    wreathPicture.Purge();
    for (const auto& row : heroResultPanels) row->Hide();
    adventure.reset();
}

void ClaimAdventureRewardPopup::ShowHeroResults() {
    const auto& results = adventure->HeroResults();
    for (std::size_t i = 0; i < heroResultPanels.size(); ++i) {
        // With three rows and two results, the third row is hidden by force, which also blanks its
        // parts at once. Results beyond the last row are not shown.
        if (i < results.size()) {
            heroResultPanels[i]->Show(results[i]);
        } else {
            heroResultPanels[i]->Hide(TransitionMode::Force);
        }
    }
    // Only a single result drops the separator; none at all, or two and more, keep it.
    separator2->SetEnabled(results.size() != 1);
}

void ClaimAdventureRewardPopup::ShowOutcome() {
    const Outcome& outcome = *adventure->Outcome();
    // The rewards are prepared before they are read for display below.
    outcome.PrepareRewards();
    outcomeText->Set(outcome.outcomeDescription.Localize());
    ShowRewards(rewardInfos, outcome.rewards, false);

    wreathPicture.Load(ranksConfig->Wreath(outcome.rank));
    for (const auto& text : {rankNumberText, rankText}) text->SetColour(ranksConfig->Color(outcome.rank));
    // Ranks count from zero but are shown from one, so a rank with the value 2 reads as 3.
    rankNumberText->Set(std::to_string(static_cast<int>(outcome.rank) + 1));
}

void ClaimAdventureRewardPopup::Claim() {
    // A reward may name a hero who is here already, or pick one by chance: only the list knows who came.
    const auto& heroes = Game::HeroesMechanic().Heroes.Items();
    // The old size doubles as the index of the first newcomer: with four heroes before, a fifth
    // sits at index 4. This holds as long as new heroes are added at the end. If several join at
    // once, only the first is introduced.
    const std::size_t heroesBefore = heroes.size();
    // The local copy keeps the adventure alive should claiming hide the popup and clear the field.
    // Once hidden, the popup has no adventure left, so another call claims nothing.
    if (const auto claimed = adventure) claimed->Claim();
    Hide();
    if (heroes.size() > heroesBefore) heroAsRewardPopup->Show(heroes[heroesBefore]);
}

} // namespace Project
