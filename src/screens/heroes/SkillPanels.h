#pragma once

#include "presentation/ui/ChildEvents.h"
#include "presentation/ui/UIElement.h"
#include "screens/heroes/Forward.h"
#include "visitors/heroes/Hero.h"
#include "visitors/heroes/SkillsConfig.h"

namespace Project {

/// What keeps a skill from being trained now, or `None`.
SkillTrainingState TrainingStateOf(const HeroSkill& skill);
/// "3/20", or the word that stands for the special skill's value.
std::string SkillValueText(const HeroSkill& skill, const SkillsConfig& config);

/// A tooltip that says for a moment why a skill can't be trained.
class DisabledSkill final : public TypedUIElement<SkillTrainingState> {
public:
    static constexpr float DisplayTime = 1.5f;

    void Describe(Fields& fields) override;

private:
    void OnShow(const SkillTrainingState& state) override;

    std::shared_ptr<SkillsConfig> skillsConfig;
    Handle<Image> background;
    std::shared_ptr<Sprite> rosebudLeaf;
    std::shared_ptr<Sprite> blizzardLeaf;
    Handle<Text> disabledText;
    std::shared_ptr<TextMaterial> redFont;
    std::shared_ptr<TextMaterial> blueLagoonFont;
};

/// One skill of an idle hero. A tap starts its training, or tells why it can't.
class SkillTrainingPanel final : public TypedUIElement<HeroSkill> {
public:
    void Describe(Fields& fields) override;
    void HideTooltip() { disabledSkill->Hide(); }

private:
    void OnStart() override;
    void OnShow(const HeroSkill& context) override;
    void OnHide(TransitionMode) override;
    void OnClick();

    std::shared_ptr<SkillsConfig> skillsConfig;
    Handle<Button> button;
    Handle<Image> skillPicture;
    Handle<Text> values;
    std::shared_ptr<TextMaterial> purple;
    std::shared_ptr<TextMaterial> blueLagoon;
    Handle<Image> questionPicture;
    Handle<DisabledSkill> disabledSkill;
    HeroSkill skill;
    SkillTrainingState skillTrainingState = SkillTrainingState::None;
};

/// The three skills of an idle hero.
class PickSkillTrainingPanel final : public TypedUIElement<HeroPtr>, public IChildClickHandler<SkillTrainingPanel> {
public:
    void Describe(Fields& fields) override;
    void OnChildClick(SkillTrainingPanel& tapped) override;

private:
    void OnShow(const HeroPtr& hero) override;
    void OnHide(TransitionMode) override;

    Handle<SkillTrainingPanel> primary;
    Handle<SkillTrainingPanel> secondary;
    Handle<SkillTrainingPanel> auxiliary;
};

/// A hero's running training, and the button that finishes it for gems.
class SkillTrainingInProgressPanel final : public TypedUIElement<HeroPtr> {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const HeroPtr& hero) override;
    void OnHide(TransitionMode) override;

    std::shared_ptr<SkillsConfig> skillsConfig;
    Handle<Image> skillPicture;
    Handle<Text> valuesText;
    Handle<ProgressBar> progressBar;
    Handle<TimerText> timerText;
    Handle<RegularGemsButton> fastForwardButton;
};

} // namespace Project
