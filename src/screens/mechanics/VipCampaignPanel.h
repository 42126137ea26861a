#pragma once

#include "presentation/ui/UIElement.h"
#include "world/vip/VipCampaign.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Project {

class AdsButton;
class ProgressBar;
class TimerText;

/// The VIP campaign: its time left, the videos towards its gems, and the button that plays one.
class VipCampaignPanel final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    class VipCampaignHandler;

    void OnCreated() override;
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;

    void ShowCampaign(bool isActive);
    void ShowReward(VipRewardState state);
    void OfferVideo();

    Handle<ProgressBar> campaignProgress;
    Handle<TimerText> campaignTimerText;
    Handle<TimerText> cooldownTimerText;
    Handle<Text> watchAndGetText;
    std::vector<Handle<Image>> videosCounter;
    std::shared_ptr<Sprite> watchedSprite;
    std::shared_ptr<Sprite> unwatchedSprite;
    Handle<SceneObject> rewardRoot;
    Handle<Text> rewardAmount;
    Handle<Button> claimButton;
    Handle<SceneObject> cooldownText;
    Handle<AdsButton> adsButton;

    std::shared_ptr<VipCampaign> vipCampaign;
};

/// Counts down a running VIP campaign on the main view.
class VipCampaignButton final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;

    Handle<SceneObject> timerRoot;
    Handle<TimerText> timerText;
};

} // namespace Project
