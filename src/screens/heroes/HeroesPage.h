#pragma once

#include "app/addressables/SpriteLoader.h"
#include "engine/content/Asset.h"
#include "presentation/ui/ChildEvents.h"
#include "presentation/ui/UIElement.h"
#include "screens/heroes/Forward.h"
#include "visitors/heroes/Hero.h"

namespace Project {

/// A hero's card: the skills to choose from, or the training that is under way.
class HeroTrainingPanel final : public TypedUIElement<HeroPtr> {
public:
    void Describe(Fields& fields) override;
    /// Null while hidden.
    const HeroPtr& GetHero() const { return hero; }

private:
    void OnStart() override;
    void OnShow(const HeroPtr& context) override;
    void OnHide(TransitionMode) override;
    void ShowLowerPart(bool isTraining, TransitionMode mode);

    SpriteLoader portrait;
    Handle<Text> heroName;
    Handle<Button> heroButton;
    Handle<UIElement> pickSkillPanel;
    Handle<UIElement> trainingState;
    HeroPtr hero;
};

/// A placeholder for each hero who has yet to join.
class LockedHeroesPanel final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context&, TransitionMode) override;

    /// Blueprint ids, in the order of `panels`.
    std::vector<std::string> heroes;
    std::vector<Handle<SceneObject>> panels;
};

/// The page that lists the player's heroes.
class HeroesTrainingPanel final : public UIElement, public IChildClickHandler<HeroTrainingPanel> {
public:
    void Describe(Fields& fields) override;
    void OnChildClick(HeroTrainingPanel& card) override;

private:
    void OnShow(const Context&, TransitionMode) override;
    void OnHide(TransitionMode) override;
    void SetCardsCount(std::size_t count);

    TemplateRef cardTemplate;
    Handle<SceneObject> root;
    Handle<LockedHeroesPanel> lockedHeroes;
    Handle<SceneObject> getMoreHeroes;
    Handle<UIElement> heroPopup;
    std::vector<Handle<HeroTrainingPanel>> panels;
};

} // namespace Project
