#pragma once

#include "presentation/ui/UIElement.h"
#include "world/tents/FoodsTentBehaviour.h"

namespace Engine {
class Text;
}

namespace Project {

class GemsButton;

/// A panel that is shown for one tent.
class TentElement : public TypedUIElement<Handle<FoodsTentBehaviour>> {
protected:
    using Tent = Handle<FoodsTentBehaviour>;
};

/// The offer to unlock a tent, or else its two upgrades.
class TentPanel final : public TentElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Tent& tent) override;
    void OnHide(TransitionMode mode) override;

    Handle<UIElement> incomePanel;
    Handle<UIElement> intervalPanel;
    Handle<UIElement> lockedState;
};

/// What a locked tent would bring, and its price.
class UnlockTentPanel final : public TentElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Tent& tent) override;
    void OnHide(TransitionMode mode) override;

    Handle<Text> incomeText;
    Handle<Text> intervalText;
    Handle<GemsButton> buyButton;
};

/// One of a tent's two upgrades: its tier now, and the next with its price.
class TentUpgradePanel : public TentElement {
public:
    void Describe(Fields& fields) override;

protected:
    virtual void Refresh(int index) = 0;
    virtual bool Upgrade(int index) = 0;
    void ShowRegularState(const TentTierInfo& current, std::string currentChange, const TentTierInfo& next,
                          std::string nextChange);
    void ShowFinalState(const TentTierInfo& current, std::string change);

private:
    void OnShow(const Tent& tent) override;
    void OnHide(TransitionMode mode) override;

    Handle<SceneObject> regularState;
    Handle<Text> currentLevelText;
    Handle<Text> nextLevelText;
    Handle<Text> currentIncreaseText;
    Handle<Text> nextIncreaseText;
    Handle<GemsButton> gemsButton;
    Handle<SceneObject> finalState;
    Handle<Text> finalLevelText;
    Handle<Text> finalIncreaseText;
};

/// Makes a tent pay more.
class TentIncomePanel final : public TentUpgradePanel {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh(int index) override;
    bool Upgrade(int index) override;

    Handle<Text> incomeText;
};

/// Makes a tent fill up sooner.
class TentIntervalPanel final : public TentUpgradePanel {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh(int index) override;
    bool Upgrade(int index) override;

    Handle<Text> intervalText;
};

} // namespace Project
