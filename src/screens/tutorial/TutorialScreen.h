#pragma once

#include "engine/content/Asset.h"
#include "presentation/ui/UiElementsRoot.h"
#include "screens/tutorial/TutorialInfo.h"

namespace Engine {
class Canvas;
class Text;
} // namespace Engine

namespace Project {

/// The template of a character's portrait.
struct CharacterInfo {
    void Describe(Fields& fields);

    Character character = Character::None;
    TemplateRef element;
};

/// A speaker's portrait. Its handlers bring it in, and destroy it once it has left.
class CharacterPanel final : public UIElement {
    void OnShow(const Context&, TransitionMode) override {}
};

/// The dialogue. It is shown anew, with a `TutorialInfo`, for every message.
class TutorialScreen final : public UiElementsRoot {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::Tutorial; }

private:
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;
    void ShowSpeaker(const TutorialInfo& info);
    void ShowCharacter(Character character, TransitionMode mode);
    void HideCharacter(TransitionMode mode);
    void SetText(std::string value);
    Routine ResortCanvas();

    Handle<Text> text;
    Handle<Canvas> canvas;
    int sortingOrder = 200;
    Handle<SceneObject> characterRoot;
    Handle<UIElement> message;
    Handle<UIElement> background;
    std::vector<CharacterInfo> characterTemplates;

    Handle<UIElement> currentSpeaker;
    Character currentCharacter = Character::None;
};

} // namespace Project
