#pragma once

#include "presentation/ui/UiElementsRoot.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Project {

class Quest;

/// One quest: its goal, how far it has come, and the button that claims it.
class QuestPanel final : public UIElement {
public:
    void Describe(Fields& fields) override;
    bool CanShow(const Context& context) const override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode) override { delayedFill.Dispose(); }
    void Fill(const std::shared_ptr<Quest>& quest);
    void SetUpButtons(const std::shared_ptr<Quest>& quest);

    Handle<Image> statusImage;
    std::shared_ptr<Sprite> activeSprite;
    std::shared_ptr<Sprite> completedSprite;
    Handle<Image> statusBackImage;
    std::shared_ptr<Sprite> activeBackSprite;
    std::shared_ptr<Sprite> completedBackSprite;
    Handle<Text> progressText;
    Handle<Image> progressFront;
    Handle<Text> header;
    Handle<Text> description;
    Handle<Text> reward;
    Handle<Button> claimButton;
    /// Leads to where locations are opened.
    Handle<Button> specialButton;
    float nextShowDelay = 0.3f;

    Subscription delayedFill;
};

/// The city's active quests, or word that none is left.
class QuestsScreen final : public GenericUIScreen {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::Quests; }

private:
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;
    /// Shows the slot's quest, or hides its panel if it has none.
    void ShowSlot(int slot, TransitionMode mode);
    void ShowSlotsFrom(int first);

    Handle<UIElement> questsPanel;
    Handle<UIElement> finalPanel;
    std::vector<Handle<QuestPanel>> questPanels;
};

} // namespace Project
