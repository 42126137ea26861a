#pragma once

#include "app/addressables/SpriteLoader.h"
#include "engine/tween/Ease.h"
#include "presentation/ui/UIElement.h"
#include "screens/heroes/Forward.h"
#include "visitors/adventures/Adventure.h"

namespace Project {

/// An adventure's picture, with its wreath once it has earned one.
class AdventurePicture final : public TypedUIElement<AdventurePtr> {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const AdventurePtr& adventure) override;
    void OnHide(TransitionMode) override;

    SpriteLoader adventurePicture;
    SpriteLoader wreathPicture;
    std::shared_ptr<RanksConfig> ranksConfig;
};

/// What an unfolded card adds: the story, the hero slots, and the button that starts or hurries the adventure.
class AdventureExpandedPanel final : public TypedUIElement<AdventurePtr> {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const AdventurePtr& adventure) override;
    void OnHide(TransitionMode) override;

    std::vector<Handle<UIElement>> assignHeroPanels;
    Handle<Text> description;
    Handle<UIElement> availableState;
    Handle<UIElement> inProgressState;
};

/// An adventure's card. While it shows, the adventure is being looked at and can't quite expire.
class AdventurePanel final : public TypedUIElement<AdventurePtr> {
public:
    void Describe(Fields& fields) override;

    bool IsExpanded() const { return isExpanded; }
    /// For the next show.
    void SetExpanded(bool value) { isExpanded = value; }
    void Expand(TransitionMode mode);
    void Collapse(TransitionMode mode);

private:
    void OnStart() override;
    void OnShow(const AdventurePtr& context) override;
    void OnHide(TransitionMode mode) override;
    void FollowStatus();
    void Resize(int height, TransitionMode mode, Ease ease);
    void ShowArrows();
    bool IsReadyForClaim() const;

    Handle<AdventurePicture> adventurePicture;
    Handle<UIElement> availableState;
    Handle<UIElement> inProgressState;
    Handle<UIElement> claimState;
    Handle<AdventureExpandedPanel> expandedPanel;
    Handle<Text> adventureName;
    Handle<LayoutElement> layoutElement;
    int expandedHeight = 700;
    int collapsedHeight = 310;
    Handle<Button> expandButton;
    Handle<Button> collapseButton;
    Handle<Image> expandPicture;
    Handle<Image> collapsePicture;
    bool isExpanded = false;
    AdventurePtr adventure;
};

} // namespace Project
