#pragma once

#include "app/addressables/SpriteLoader.h"
#include "presentation/ui/UIElement.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Project {

class LocationArchetype;
class RegularGemsButton;

/// Sells, for gems, the coach of the location that it is shown for.
class CoachPanel final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;
    void SetCoach();

    Handle<Text> headerText;
    Handle<Text> descriptionText;
    SpriteLoader coachPicture;
    Handle<RegularGemsButton> gemsButton;
    Handle<SceneObject> finalState;
    std::shared_ptr<LocationArchetype> archetype;
};

/// Sells, for gems, the research of the location that it is shown for.
class ResearchPanel final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;
    void SetResearch();

    Handle<Text> bonusText;
    Handle<Text> descriptionText;
    Handle<Image> locationPicture;
    Handle<Text> locationLevel;
    Handle<RegularGemsButton> gemsButton;
    Handle<SceneObject> finalState;
    std::shared_ptr<LocationArchetype> archetype;
};

} // namespace Project
