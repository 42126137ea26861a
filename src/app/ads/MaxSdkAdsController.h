#pragma once

#include <string>

#include "app/ads/RewardedAds.h"
#include "app/analytics/AdEvents.h"
#include "engine/services/AdsService.h"

namespace Project {

/// Keeps a video of the mediation service loaded, once the player has consented or need not, and shows it.
class MaxSdkAdsController final : public IRewardedAdsController {
public:
    MaxSdkAdsController(std::string adUnitId, int retryAttempt);

    /// The application's controller if it is one of these, or else null.
    static MaxSdkAdsController* Installed();

    void InitializeMaxSdk();

    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(std::shared_ptr<IRewardedAdHandler> handler) override;
    /// Forgets the handler of the video being shown.
    void Unsubscribe();

    bool ConsentRequired() const { return !consentedAlready && consentState == ConsentDialogState::Applies; }
    void OnConsent();

private:
    void LoadRewardedAd();
    void OnInitialized(ConsentDialogState state);
    void OnLoaded();
    void OnLoadFailed();
    void OnRewardReceived();
    void OnVideoEnded(AdFailEvent::FailContext failContext, const std::string& error);
    std::shared_ptr<IRewardedAdHandler> TakeHandler();

    AdsService& service;
    std::string adUnitId;
    int retryAttempt;
    bool consentedAlready = false;
    ConsentDialogState consentState = ConsentDialogState::Unknown;
    std::shared_ptr<IRewardedAdHandler> handler;
    Lifetime whileHandlerWaits;
    Lifetime retry;
    Lifetime lifetime;
};

/// The start-up step that installs the mediation controller.
class InitAds final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
