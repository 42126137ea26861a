/*
 * Draws a hero's skills and lets the player train them. The panel of three subscribes to the count
 * of remaining trainings and, on each value, hands every skill panel a fresh copy of its skill. A
 * skill panel stores that copy with the state worked out for it, and a later tap acts on the
 * stored pair: it either starts the training or opens a tooltip for the state. A refused tap is
 * also reported to the parent, which closes the other tooltips. A separate panel follows a running
 * training by the hero's timer.
 */
#include "screens/heroes/SkillPanels.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PaymentButtons.h"
#include "presentation/widgets/ProgressBars.h"
#include "presentation/widgets/TimerText.h"
#include "visitors/heroes/HeroesMechanic.h"
#include "visitors/heroes/TrainingsController.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationInstance.h"

namespace Project {

namespace {

/// Locations from this number on take no heroes.
constexpr int FirstUntrainableLocation = 10;

/// There is nothing left to learn, as opposed to something being in the way.
bool IsMastered(SkillTrainingState state) {
    return state == SkillTrainingState::MaxLevelReached || state == SkillTrainingState::SpecialSkill;
}

} // namespace

// The first obstacle found is the answer, so the order of the checks decides which message the
// player reads. A skill at 20/20 whose location is still closed gives MaxLevelReached, not
// LocationNotOpened.
SkillTrainingState TrainingStateOf(const HeroSkill& skill) {
    using enum SkillTrainingState;
    if (SkillsExtensions::IsSpecial(skill.skillType)) return SpecialSkill;
    if (skill.value >= skill.cap) return MaxLevelReached;

    const LocationType locationType = SkillsExtensions::Location(skill.skillType);
    // Compared by number before the city is asked: 9 goes on to the lookup, 10 and above stop
    // here.
    if (static_cast<int>(locationType) >= FirstUntrainableLocation) return NoLocationInGame;
    const auto location = Game::City().LocationsController()->GetLocationInstance(locationType);
    if (!location) return NoLocationInCity;
    if (location->Status() != LocationAvailabilityStatus::AlreadyOpened) return LocationNotOpened;
    // The location has a cap of its own beside the skill's. With a skill at 5/20, a location cap
    // of 5 gives LowLocationLevel, while a cap of 6 lets the check go on.
    const auto locationCap = static_cast<int>(Game::HeroesMechanic().CurrentCapInLocation(*location));
    if (skill.value >= locationCap) return LowLocationLevel;

    // Asked last, so running out of trainings is reported only when the skill itself could be
    // trained.
    return Game::TrainingsController().AnyTrainingsRemained() ? None : NoTrainingsRemained;
}

std::string SkillValueText(const HeroSkill& skill, const SkillsConfig& config) {
    return SkillsExtensions::IsSpecial(skill.skillType) ? config.maxSpecialSkill.Localize()
                                                        : fmt::format("{}/{}", skill.value, skill.cap);
}

void DisabledSkill::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("skillsConfig", skillsConfig);
    fields("background", background);
    fields("rosebudLeaf", rosebudLeaf);
    fields("blizzardLeaf", blizzardLeaf);
    fields("disabledText", disabledText);
    fields("redFont", redFont);
    fields("blueLagoonFont", blueLagoonFont);
}

void DisabledSkill::OnShow(const SkillTrainingState& state) {
    background->SetSprite(IsMastered(state) ? blizzardLeaf : rosebudLeaf);
    disabledText->SetMaterial(IsMastered(state) ? blueLagoonFont : redFont);
    disabledText->Set(skillsConfig->GetMessage(state));
    // The tooltip closes itself after DisplayTime. The subscription captures `this`, so it is tied
    // to this element's purge.
    Frame::Interval(DisplayTime).UntilPurge(*this).Subscribe([this] { Hide(); });
}

void SkillTrainingPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("skillsConfig", skillsConfig);
    fields("button", button);
    fields("skillPicture", skillPicture);
    fields("values", values);
    fields("purple", purple);
    fields("blueLagoon", blueLagoon);
    fields("questionPicture", questionPicture);
    fields("disabledSkill", disabledSkill);
}

void SkillTrainingPanel::OnStart() {
    // Subscribed once at the start and not in OnShow, which runs again at each change of the
    // trainings count and would add another handler every time.
    button->Clicked.Subscribe([this] { OnClick(); }).AddTo(*this);
}

void SkillTrainingPanel::OnShow(const HeroSkill& context) {
    skill = context;
    // Reset before the early return, so that an empty slot doesn't keep the state of the skill
    // shown before it.
    skillTrainingState = SkillTrainingState::None;
    Object().SetActive(skill.skillType != SkillType::None);
    if (skill.skillType == SkillType::None) return;

    skillTrainingState = TrainingStateOf(skill);
    // A mastered skill is not blocked: MaxLevelReached keeps the normal picture without the
    // question mark, while LowLocationLevel gets the disabled picture and the mark.
    const bool blocked = skillTrainingState != SkillTrainingState::None && !IsMastered(skillTrainingState);
    questionPicture->SetEnabled(blocked);
    skillPicture->SetSprite(blocked ? skillsConfig->Disabled(skill.skillType) : skillsConfig->Enabled(skill.skillType));
    values->Set(SkillValueText(skill, *skillsConfig));
    // Numbers take the blueLagoon material at the cap, as in 20/20, and purple below it. The word
    // for a special skill keeps the material that the text already has.
    if (!SkillsExtensions::IsSpecial(skill.skillType))
        values->SetMaterial(IsMastered(skillTrainingState) ? blueLagoon : purple);
}

void SkillTrainingPanel::OnHide(TransitionMode) {
    // Lets go of the hero. With no hero stored, OnClick returns at once.
    skillTrainingState = SkillTrainingState::None;
    skill = {};
}

void SkillTrainingPanel::OnClick() {
    // A hero who is already training gets neither a second training nor a tooltip.
    if (!skill.hero || skill.hero->IsTraining().Value()) return;
    if (skillTrainingState == SkillTrainingState::None) {
        // Starting hides this panel, which lets go of the hero.
        const HeroSkill chosen = skill;
        return Game::TrainingsController().GoTraining(chosen.hero, chosen.skillType);
    }
    // Reported for refused taps only. The parent skips the tapped panel when it closes tooltips,
    // so just one stays open.
    ReportChildClick(*this);
    disabledSkill->Show(skillTrainingState);
}

void PickSkillTrainingPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("primary", primary);
    fields("secondary", secondary);
    fields("auxiliary", auxiliary);
}

void PickSkillTrainingPanel::OnChildClick(SkillTrainingPanel& tapped) {
    for (const auto& panel : {primary, secondary, auxiliary}) {
        if (panel.Get() != &tapped) panel->HideTooltip();
    }
}

void PickSkillTrainingPanel::OnShow(const HeroPtr& hero) {
    // The three panels are filled only in here, so the first fill also comes through this
    // subscription. They are shown again at each change because the count is part of the state:
    // when it falls from 1 to 0, a trainable skill turns from None to NoTrainingsRemained.
    Game::TrainingsController().TrainingsRemained().UntilPurge(*this).Subscribe([this, hero] {
        primary->Show(hero->Primary());
        secondary->Show(hero->Secondary());
        auxiliary->Show(hero->Auxiliary());
    });
}

void PickSkillTrainingPanel::OnHide(TransitionMode) {
    for (const auto& panel : {primary, secondary, auxiliary}) panel->Hide();
}

void SkillTrainingInProgressPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("skillsConfig", skillsConfig);
    fields("skillPicture", skillPicture);
    fields("valuesText", valuesText);
    fields("progressBar", progressBar);
    fields("timerText", timerText);
    fields("fastForwardButton", fastForwardButton);
}

void SkillTrainingInProgressPanel::OnShow(const HeroPtr& hero) {
    timerText->SetTimer(hero->TrainingTimer());
    progressBar->SetProgressSource(hero->TrainingTimer(), true);

    // Only the skill being trained is shown, and with its enabled picture, since TrainingStateOf
    // plays no part here.
    const HeroSkill skill = hero->SkillInfo(hero->CurrentTraining());
    skillPicture->SetSprite(skillsConfig->Enabled(skill.skillType));
    valuesText->Set(SkillValueText(skill, *skillsConfig));

    fastForwardButton->OnClick().UntilPurge(*this).Subscribe(
        [hero] { Game::TrainingsController().SpeedUpTraining(hero); });
    // The cost is read once per show and is not updated while the panel stays open.
    fastForwardButton->Show(Game::TrainingsController().SpeedUpCost());
}

void SkillTrainingInProgressPanel::OnHide(TransitionMode) {
    // Undoes OnShow: both widgets were given the hero's training timer and must let go of it
    // before the panel serves another hero.
    fastForwardButton->Hide();
    timerText->RemoveTimer();
    progressBar->RemoveProgress();
}

} // namespace Project
