#pragma once

#include "app/addressables/SpriteLoader.h"
#include "app/localization/TextScripts.h"
#include "engine/base/Colour.h"
#include "engine/content/Asset.h"
#include "presentation/ui/ChildEvents.h"
#include "presentation/ui/UIElement.h"
#include "screens/heroes/Forward.h"
#include "visitors/adventures/Adventure.h"
#include "visitors/heroes/Hero.h"

namespace Project {

/// One of an adventure's places for a hero.
struct HeroSlot {
    SkillType GetSkillType() const;
    /// Null while the slot is empty.
    HeroPtr GetHero() const;

    AdventurePtr adventure;
    int index = -1;
};

/// What the selector is opened for: a slot, and the place for the selector's top left corner.
struct AssignHeroContext : HeroSlot {
    bool IsValid() const { return adventure && index >= 0 && GetSkillType() != SkillType::None; }

    Handle<RectTransform> panelTransform;
};

/// A slot on a card: the skill that it asks for, or the hero who fills it.
class AssignHeroPanel final : public TypedUIElement<HeroSlot> {
public:
    void Describe(Fields& fields) override;
    AssignHeroContext GetContext() const { return {slot, desiredSelectorPosition}; }

private:
    void OnStart() override;
    void OnShow(const HeroSlot& context) override;
    void OnHide(TransitionMode mode) override;
    void Evaluate();

    std::shared_ptr<SkillsConfig> skillsConfig;
    Handle<Image> background;
    Handle<Image> skillPicture;
    Colour skillBackground;
    SpriteLoader heroPortrait;
    Colour portraitBackground;
    Handle<Image> statePicture;
    std::shared_ptr<Sprite> addHero;
    std::shared_ptr<Sprite> replaceHero;
    Handle<Text> text;
    Handle<Button> assignButton;
    Handle<RectTransform> desiredSelectorPosition;
    HeroSlot slot;
};

/// A row of the selector. Only a forced hide takes it out of the list, so that a closing selector keeps its shape.
class SelectorRow : public UIElement {
protected:
    void OnShow(const Context&, TransitionMode) override { Object().SetActive(true); }
    void OnHide(TransitionMode mode) override;
};

/// Says that no hero fits the slot.
class NoHeroesPanel final : public SelectorRow {};

/// Offers to empty the slot.
class RemoveHeroPanel final : public SelectorRow {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<Button> removeButton;
};

/// A hero who has the slot's skill. Its context is that `HeroSkill`.
class SelectHeroPanel final : public SelectorRow, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override { return onAdventure.LocalizationKeyValue(); }
    const HeroPtr& GetHero() const { return hero; }

private:
    void OnStart() override;
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;

    std::shared_ptr<SkillsConfig> skillsConfig;
    Handle<Button> heroButton;
    SpriteLoader portrait;
    Handle<Text> heroInfo;
    RichTextEntry onAdventure;
    HeroPtr hero;
};

/// The list that floats beside a tapped slot, best hero first.
class AssignHeroSelector final : public TypedUIElement<AssignHeroContext>,
                                 public IChildClickHandler<SelectHeroPanel>,
                                 public IChildClickHandler<RemoveHeroPanel> {
public:
    void Describe(Fields& fields) override;

    void OnChildClick(SelectHeroPanel& row) override;
    void OnChildClick(RemoveHeroPanel&) override;

private:
    void OnShow(const AssignHeroContext& value) override;
    void OnHide(TransitionMode) override;
    /// Returns how many there are.
    std::size_t ShowCandidates(SkillType skillType);
    void Place();

    Handle<Image> hideCatcher;
    Handle<RemoveHeroPanel> removePanel;
    Handle<NoHeroesPanel> noHeroesPanel;
    TemplateRef rowTemplate;
    Handle<SceneObject> selectPanelsRoot;
    /// Its pivot is its top left corner.
    Handle<RectTransform> selector;
    Handle<RectTransform> selectorArea;
    Handle<CanvasGroup> selectorCanvasGroup;
    std::vector<Handle<SelectHeroPanel>> selectPanels;
    std::optional<AssignHeroContext> context;
    Subscription placing;
};

} // namespace Project
