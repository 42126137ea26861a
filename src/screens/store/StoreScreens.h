#pragma once

#include "engine/tween/Tween.h"
#include "presentation/ui/ChildEvents.h"
#include "presentation/ui/UiElementsRoot.h"
#include "screens/store/UiCommand.h"

namespace Engine {
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Project {

class RadioButton;
class RadioButtonsGroup;

/// What both layouts of the store share: they take a `UiCommand` or nothing, and close by running it.
class StoreWindow : public UiElementsRoot {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::Store; }

protected:
    virtual void OnOpened(TransitionMode mode) = 0;
    virtual void OnClosed() = 0;

private:
    void OnCreated() override;
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;

    Handle<Button> closeButton;
    std::optional<UiCommand> uiCommand;
};

enum class StoreTab { Combos, Permanent, Gems, Coins };

/// The store as one long page, with tabs that follow the scroll and lead to its sections.
class StoreLongread final : public StoreWindow, public IChildClickHandler<RadioButton> {
public:
    void Describe(Fields& fields) override;
    void OnChildClick(RadioButton& child) override;

private:
    void OnUpdate() override;
    void OnOpened(TransitionMode mode) override;
    void OnClosed() override { tween.Kill(); }
    void SelectTab(StoreTab tab);
    StoreTab TabAt(float offset) const;
    void EnableScrolling();
    void FocusOn(StoreTab tab);
    RectTransform& Marker(StoreTab storeTab) const;
    /// How far down the page a section begins.
    float OffsetOf(StoreTab tab) const;

    Handle<ScrollView> scrollRect;
    Handle<RectTransform> longread;
    /// A tab stays selected until the start of its section is this far above the view.
    float titleThreshold = 20;
    Handle<RectTransform> combos, permanent, gems, coins;
    float scrollFocusSpeed = 2000;
    /// In the order of `StoreTab`.
    std::vector<Handle<RadioButton>> tabs;

    Subscription scrollSub;
    Tween tween;
};

/// The store as two pages: gems and coins.
class StoreScreen final : public StoreWindow {
public:
    void Describe(Fields& fields) override;

private:
    void OnOpened(TransitionMode mode) override;
    void OnClosed() override;
    UIElement& Panel(bool isGems) const { return isGems ? *gemsPanel : *coinsPanel; }

    Handle<RadioButtonsGroup> radioButtonsGroup;
    Handle<UIElement> gemsPanel;
    Handle<UIElement> coinsPanel;
};

} // namespace Project
