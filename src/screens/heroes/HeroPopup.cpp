/*
 * Fills the hero popup and its three skill rows. The popup hands each row one of the hero's
 * skills; the row keeps the hero and the skill type, and rebuilds itself through `Refresh` when
 * the hero's training state or the number of remaining trainings changes. `Refresh` then picks
 * between the running training and the idle look. Clicks go to the trainings controller, and
 * hiding clears what the row kept.
 */
#include "screens/heroes/HeroPopup.h"

#include "app/Game.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PaymentButtons.h"
#include "presentation/widgets/ProgressBars.h"
#include "presentation/widgets/TimerText.h"
#include "screens/heroes/SkillPanels.h"
#include "visitors/heroes/TrainingsController.h"

namespace Project {

void HeroPopupTrainingPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("skillsConfig", skillsConfig);
    fields("skillPicture", skillPicture);
    fields("values", values);
    fields("skillNameCenter", skillNameCenter);
    fields("skillNameUpper", skillNameUpper);
    fields("trainingStateText", trainingStateText);
    fields("trainingProgress", trainingProgress);
    fields("timerText", timerText);
    fields("trainingButton", trainingButton);
    fields("speedUpButton", speedUpButton);
}

void HeroPopupTrainingPanel::OnStart() {
    // Subscribed once for the row's whole life, so it reads `hero` and `skillType` at the click
    // and serves whichever skill is shown then. The check skips a row that was cleared by `OnHide`
    // and a hero who is already training.
    const auto train = [this] {
        if (hero && !hero->IsTraining().Value()) Game::TrainingsController().GoTraining(hero, skillType);
    };
    trainingButton->Clicked.Subscribe(train).AddTo(*this);
}

void HeroPopupTrainingPanel::OnShow(const HeroSkill& context) {
    hero = context.hero;
    skillType = context.skillType;
    // A skill slot of type `None` hides the whole row and subscribes to nothing. The row is
    // activated again here when a later hero has a skill in this slot.
    Object().SetActive(skillType != SkillType::None);
    if (skillType == SkillType::None) return;

    // This subscription is made on each show and lasts until the purge. The training may be over
    // by the time of the click, hence the check inside.
    speedUpButton->OnClick().UntilPurge(*this).Subscribe([this] {
        if (IsBeingTrained()) Game::TrainingsController().SpeedUpTraining(hero);
    });
    const Stream<> countChanges = Game::TrainingsController().TrainingsRemained().AsUnit();
    // The only place that leads to `Refresh`. The count is merged in because it can change while
    // this hero's own training flag stays as it was.
    hero->IsTraining().AsUnit().Merge(countChanges).UntilPurge(*this).Subscribe([this] { Refresh(); });
}

void HeroPopupTrainingPanel::OnHide(TransitionMode) {
    hero.reset();
    skillType = SkillType::None;
    trainingProgress->RemoveProgress();
    timerText->RemoveTimer();
    speedUpButton->Hide();
}

void HeroPopupTrainingPanel::Refresh() {
    // Asked anew on each refresh, since only the hero and the type are kept from the context, not
    // the skill's values.
    const HeroSkill skill = hero->SkillInfo(skillType);
    skillPicture->SetSprite(skillsConfig->Enabled(skillType));
    for (const auto& name : {skillNameCenter, skillNameUpper}) name->Set(skillsConfig->SkillName(skillType));
    values->Set(SkillValueText(skill, *skillsConfig));

    const bool training = IsBeingTrained();
    trainingProgress->Object().SetActive(training);
    speedUpButton->Object().SetActive(training);
    trainingButton->Object().SetActive(!training);
    if (training) return ShowTraining();
    ShowIdle(skill);
}

void HeroPopupTrainingPanel::ShowTraining() {
    // The bar and the countdown read the same timer, so they run in step.
    trainingProgress->SetProgressSource(hero->TrainingTimer(), true);
    timerText->SetTimer(hero->TrainingTimer());
    PlaceName(true);
    trainingStateText->SetEnabled(false);
    speedUpButton->Show(Game::TrainingsController().SpeedUpCost());
}

void HeroPopupTrainingPanel::ShowIdle(const HeroSkill& skill) {
    // The row may come here straight from a finished training, whose timer is still attached.
    timerText->RemoveTimer();
    const SkillTrainingState state = TrainingStateOf(skill);
    const bool blocked = state != SkillTrainingState::None;
    PlaceName(blocked);
    trainingStateText->SetEnabled(blocked);
    if (blocked) trainingStateText->Set(skillsConfig->GetMessage(state));
    // A row with no reason of its own to be blocked still gets a dead button while the hero trains
    // another skill.
    trainingButton->SetInteractable(!blocked && !hero->IsTraining().Value());
}

void HeroPopupTrainingPanel::PlaceName(bool raised) {
    skillNameCenter->SetEnabled(!raised);
    skillNameUpper->SetEnabled(raised);
}

// True for one row at most when the skill types differ: if the hero is training the primary skill,
// the secondary row fails the last comparison and takes the idle look.
bool HeroPopupTrainingPanel::IsBeingTrained() const {
    return hero && hero->IsTraining().Value() && hero->CurrentTraining() == skillType;
}

void HeroPopup::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("portrait", portrait);
    fields("heroName", heroName);
    fields("description", description);
    fields("primary", primary);
    fields("secondary", secondary);
    fields("auxiliary", auxiliary);
}

void HeroPopup::OnShow(const HeroPtr& hero) {
    portrait.Load(hero->Settings().portrait);
    heroName->Set(hero->Settings().heroName.Localize());
    description->Set(hero->Settings().heroDescription.Localize());
    primary->Show(hero->Primary());
    secondary->Show(hero->Secondary());
    auxiliary->Show(hero->Auxiliary());
}

// Releases the portrait that `OnShow` loaded and hides the rows, which makes each of them drop its
// hero.
void HeroPopup::OnHide(TransitionMode) {
    portrait.Purge();
    for (const auto& row : {primary, secondary, auxiliary}) row->Hide();
}

} // namespace Project
