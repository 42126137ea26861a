#pragma once

#include "presentation/ui/UiElementsRoot.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Project {

class Entrance;
class EntranceQueueRate;
class PriceButton;

/// One entrance: an opened one to upgrade, or the next one to buy.
class EntrancePanel final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;
    void EnterActiveState();
    void EnterAvailableState();
    void SetLook(bool isOpened);
    void SetUpgradePrice();

    Handle<Text> buyHeader;
    Handle<Text> buyDescription;
    Handle<PriceButton> buyButton;
    Handle<Text> upgradeHeader;
    Handle<Text> upgradeDescription;
    Handle<Text> levelText;
    Handle<Text> guestsFlowText;
    Handle<SceneObject> guestsFlowPanel;
    Handle<EntranceQueueRate> queueRate;
    Handle<SceneObject> queueRatePanel;
    Handle<PriceButton> upgradeButton;
    std::shared_ptr<Entrance> entrance;
};

/// The entrance fee, the flow of guests, and a panel for each opened entrance and for the next.
class EntranceZoneScreen final : public GenericUIScreen {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::EntranceZone; }

private:
    void ShowSelf(const Context& context, TransitionMode mode) override;
    void HideSelf(TransitionMode mode) override;
    void SetEntrancesPanels();

    Handle<Text> feeText;
    Handle<Text> guestsText;
    std::vector<Handle<EntrancePanel>> entrancePanels;
};

} // namespace Project
