/*
 * Keeps the VIP campaign's panel and its small countdown button in step with the campaign that
 * SessionController holds. The panel follows two observable values: IsActive drives the time bar,
 * and RewardState drives the video counter, the reward and the cooldown. Videos come back through
 * a handler that may outlive the panel's showing, so it credits the campaign first and touches the
 * panel only if that is still open. The panel's vipCampaign pointer doubles as the sign that it is
 * shown.
 */
#include "screens/mechanics/VipCampaignPanel.h"

#include "app/Game.h"
#include "app/ads/RewardedAds.h"
#include "app/session/SessionController.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/audio/Audio.h"
#include "presentation/widgets/PaymentButtons.h"
#include "presentation/widgets/ProgressBars.h"
#include "presentation/widgets/TimerText.h"

namespace Project {
namespace {

/// The campaign's time left, as a share of the most that it can have.
class ShareOfCap final : public IProgress {
public:
    explicit ShareOfCap(TimerPtr timer) : timer(std::move(timer)) {}

    // With half of the cap left this gives 0.5. The clamp keeps the bar within its range if the
    // time left is above the cap or below zero.
    float Progress() const override {
        const double share = timer->TimeLeft().TotalSeconds() / VipCampaign::CampaignCap.TotalSeconds();
        return std::clamp(static_cast<float>(share), 0.f, 1.f);
    }

private:
    TimerPtr timer;
};

} // namespace

/// A watched video counts even if the panel has closed meanwhile.
class VipCampaignPanel::VipCampaignHandler final : public RewardedAdHandler {
public:
    explicit VipCampaignHandler(VipCampaignPanel& panel) : panel(&panel) {}

    Project::AdSource AdSource() const override { return Project::AdSource::VipCampaign; }

    void OnSuccess() override {
        // The campaign is fetched from the session and not from the panel, whose own pointer is
        // null once it has been hidden.
        const auto campaign = Game::SessionController().VipCampaign();
        campaign->OnVideoWatched();
        Audio::PlaySound(SoundType::Achievement);
        if (!IsPanelShowing()) return;
        // The subscription in OnShow follows RewardState alone, but ShowReward also draws the
        // number of videos watched, which can grow while the state stays the same.
        panel->ShowReward(campaign->RewardState.Value());
        panel->OfferVideo();
    }

    void OnFail() override {
        if (IsPanelShowing()) panel->OfferVideo();
    }

private:
    // The handle covers a panel that is gone, and vipCampaign one that is merely hidden, since
    // OnHide clears it.
    bool IsPanelShowing() const { return panel && panel->vipCampaign; }

    Handle<VipCampaignPanel> panel;
};

void VipCampaignPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("campaignProgress", campaignProgress);
    fields("campaignTimerText", campaignTimerText);
    fields("cooldownTimerText", cooldownTimerText);
    fields("watchAndGetText", watchAndGetText);
    fields("videosCounter", videosCounter);
    fields("watchedSprite", watchedSprite);
    fields("unwatchedSprite", unwatchedSprite);
    fields("rewardRoot", rewardRoot);
    fields("rewardAmount", rewardAmount);
    fields("claimButton", claimButton);
    fields("cooldownText", cooldownText);
    fields("adsButton", adsButton);
}

void VipCampaignPanel::OnCreated() {
    claimButton->Clicked
        .Subscribe([this] {
            // The click subscription is made once for the panel's whole life, so the pointer is
            // tested in case no campaign is being shown.
            if (vipCampaign) vipCampaign->Claim();
        })
        .AddTo(*this);
}

void VipCampaignPanel::OnShow(const Context&, TransitionMode) {
    // Set before the rest, because ShowCampaign, ShowReward and the ad handler all read it.
    vipCampaign = Game::SessionController().VipCampaign();
    OfferVideo();
    vipCampaign->IsActive.UntilPurge(*this).Subscribe([this](bool isActive) { ShowCampaign(isActive); });
    vipCampaign->RewardState.UntilPurge(*this).Subscribe([this](VipRewardState state) { ShowReward(state); });
}

void VipCampaignPanel::OnHide(TransitionMode mode) {
    campaignProgress->RemoveProgress();
    campaignTimerText->RemoveTimer();
    cooldownTimerText->RemoveTimer();
    adsButton->Hide(mode);
    vipCampaign = nullptr;
}

void VipCampaignPanel::ShowCampaign(bool isActive) {
    if (isActive) {
        campaignProgress->SetProgressSource(std::make_shared<ShareOfCap>(vipCampaign->CampaignTimer()));
        campaignTimerText->SetTimer(vipCampaign->CampaignTimer());
    } else {
        // Once the progress source is removed, the bar is emptied explicitly.
        campaignProgress->RemoveProgress();
        campaignProgress->SetValue(0);
        campaignTimerText->RemoveTimer();
    }
}

// Maps the state to what is visible: videos while accumulating, the claim button when ready, and
// the timer during the cooldown. The reward itself shows in every state but the cooldown.
void VipCampaignPanel::ShowReward(VipRewardState state) {
    const bool accumulates = state == VipRewardState::Accumulating;
    const bool coolsDown = state == VipRewardState::Cooldown;
    watchAndGetText->Object().SetActive(accumulates);
    for (int video = 0; video < std::ssize(videosCounter); ++video) {
        videosCounter[video]->Object().SetActive(accumulates);
        // Indices start at zero, so with two videos watched, images 0 and 1 get the watched sprite
        // and image 2 the unwatched one.
        videosCounter[video]->SetSprite(video < vipCampaign->VideosWatched() ? watchedSprite : unwatchedSprite);
    }
    rewardRoot->SetActive(!coolsDown);
    rewardAmount->Set(std::to_string(vipCampaign->Reward()));
    claimButton->Object().SetActive(state == VipRewardState::ReadyForClaim);
    cooldownText->SetActive(coolsDown);
    coolsDown ? cooldownTimerText->SetTimer(vipCampaign->CooldownTimer()) : cooldownTimerText->RemoveTimer();
}

// Hides the button before showing it again, so that each offer starts afresh with its own handler;
// the handler calls this after a success or a failure to offer the next video.
void VipCampaignPanel::OfferVideo() {
    adsButton->Hide();
    adsButton->Show(std::make_shared<VipCampaignHandler>(*this));
}

void VipCampaignButton::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("timerRoot", timerRoot);
    fields("timerText", timerText);
}

void VipCampaignButton::OnShow(const Context&, TransitionMode) {
    VipCampaign& campaign = *Game::SessionController().VipCampaign();
    // The callback holds a plain reference, so the campaign has to live at least as long as this
    // subscription.
    campaign.IsActive.UntilPurge(*this).Subscribe([this, &campaign](bool isActive) {
        timerRoot->SetActive(isActive);
        isActive ? timerText->SetTimer(campaign.CampaignTimer()) : timerText->RemoveTimer();
    });
}

void VipCampaignButton::OnHide(TransitionMode) {
    timerText->RemoveTimer();
}

} // namespace Project
