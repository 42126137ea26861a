/*
 * Declares the popup for one hero and the row it uses three times, once for each skill slot. Both
 * are typed elements: the popup is shown with a `HeroPtr`, and it shows its rows with a
 * `HeroSkill` each.
 */
#pragma once

#include "app/addressables/SpriteLoader.h"
#include "presentation/ui/UIElement.h"
#include "screens/heroes/Forward.h"
#include "visitors/heroes/Hero.h"

namespace Project {

/// A skill's row in the hero popup: a button to train it, the reason why not, or its running training.
class HeroPopupTrainingPanel final : public TypedUIElement<HeroSkill> {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnShow(const HeroSkill& context) override;
    void OnHide(TransitionMode) override;
    void Refresh();
    void ShowTraining();
    void ShowIdle(const HeroSkill& skill);
    void PlaceName(bool raised);
    bool IsBeingTrained() const;

    std::shared_ptr<SkillsConfig> skillsConfig;
    Handle<Image> skillPicture;
    Handle<Text> values;
    // Both name texts hold the same string; `PlaceName` enables one of them, the upper one when a
    // countdown or a reason is shown too.
    Handle<Text> skillNameCenter;
    Handle<Text> skillNameUpper;
    Handle<Text> trainingStateText;
    Handle<ProgressBar> trainingProgress;
    Handle<TimerText> timerText;
    Handle<Button> trainingButton;
    Handle<RegularGemsButton> speedUpButton;
    // Null from `OnHide` until the next `OnShow`. `Refresh` and the methods it calls to draw the
    // row need it set.
    HeroPtr hero;
    SkillType skillType = SkillType::None;
};

/// A hero's portrait, story and skills.
class HeroPopup final : public TypedUIElement<HeroPtr> {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const HeroPtr& hero) override;
    void OnHide(TransitionMode) override;

    SpriteLoader portrait;
    Handle<Text> heroName;
    Handle<Text> description;
    Handle<HeroPopupTrainingPanel> primary;
    Handle<HeroPopupTrainingPanel> secondary;
    Handle<HeroPopupTrainingPanel> auxiliary;
};

} // namespace Project
