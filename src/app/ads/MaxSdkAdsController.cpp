/*
 * Drives rewarded videos through the ads service, from initialisation to the reward. Loading
 * starts when the service has initialised or, if consent is required, when `OnConsent` is called;
 * a failed load is retried after a growing wait. One handler at a time waits in `handler`, and the
 * first of reward, hiding, display failure or session close takes it out, so it hears at most one
 * outcome. A new load follows each reward and each end of a video.
 */
#include "app/ads/MaxSdkAdsController.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/AppServices.h"
#include "app/cycle/GameCycleController.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Frame.h"

namespace Project {

namespace {

using FailContext = AdFailEvent::FailContext;

constexpr auto ConsentKey = "cnsnt";
/// Retries wait two to the power of the attempt, in seconds, up to this power.
constexpr int LongestRetryPower = 6;

} // namespace

MaxSdkAdsController::MaxSdkAdsController(std::string adUnitId, int retryAttempt)
    : service(Use<AdsService>()), adUnitId(std::move(adUnitId)), retryAttempt(retryAttempt) {
    service.Loaded.Subscribe([this] { OnLoaded(); }).AddTo(lifetime);
    service.LoadFailed.Subscribe([this] { OnLoadFailed(); }).AddTo(lifetime);
    service.RewardReceived.Subscribe([this] { OnRewardReceived(); }).AddTo(lifetime);
    service.Hidden.Subscribe([this] { OnVideoEnded(FailContext::OnWatch, "Canceled"); }).AddTo(lifetime);
    service.FailedToDisplay
        .Subscribe([this](int code) { OnVideoEnded(FailContext::OnStart, fmt::format("MaxSdk Error Code: {}", code)); })
        .AddTo(lifetime);
    service.Clicked
        .Subscribe([this] {
            if (handler) AdClickedEvent(handler->AdSource()).AutoLog();
        })
        .AddTo(lifetime);
}

MaxSdkAdsController* MaxSdkAdsController::Installed() {
    return dynamic_cast<MaxSdkAdsController*>(Use<AppServices>().rewardedAdsController.get());
}

void MaxSdkAdsController::InitializeMaxSdk() {
    // A missing entry reads as -1 and so counts as no consent. This must be known before
    // `OnInitialized` runs.
    consentedAlready = Use<Preferences>().GetInt(ConsentKey, -1) == 1;
    service.Initialized.Subscribe([this](ConsentDialogState state) { OnInitialized(state); }).AddTo(lifetime);
    service.Initialize(Use<Settings>().ads.sdkKey);
}

bool MaxSdkAdsController::IsRewardedVideoAvailable() const {
    return service.IsRewardedAdReady(adUnitId);
}

void MaxSdkAdsController::ShowRewardedVideo(std::shared_ptr<IRewardedAdHandler> value) {
    if (!IsRewardedVideoAvailable()) return;
    // The source must be read before `value` is moved from below.
    AdViewEvent(value->AdSource()).AutoLog();
    App::GameCycleController().DontLoadOnFocus();
    handler = std::move(value);
    // A reward that came after its game had closed would land in another game.
    App::GameCycleController().OnSessionClosed.Subscribe([this] { Unsubscribe(); }).AddTo(whileHandlerWaits);
    service.ShowRewardedAd(adUnitId);
}

void MaxSdkAdsController::Unsubscribe() {
    TakeHandler();
}

void MaxSdkAdsController::OnConsent() {
    service.SetHasUserConsent(true);
    Use<Preferences>().SetInt(ConsentKey, 1);
    consentedAlready = true;
    LoadRewardedAd();
}

void MaxSdkAdsController::LoadRewardedAd() {
    // Drops a pending retry, so that a load started for another reason isn't followed by a second
    // one.
    retry.Clear();
    service.LoadRewardedAd(adUnitId);
}

void MaxSdkAdsController::OnInitialized(ConsentDialogState state) {
    if (!consentedAlready) consentState = state;
    if (!ConsentRequired()) LoadRewardedAd();
}

void MaxSdkAdsController::OnLoaded() {
    retryAttempt = 0;
    RewardedVideoReady.Set(true);
}

void MaxSdkAdsController::OnLoadFailed() {
    RewardedVideoReady.Set(false);
    // After a successful load the waits are 2, 4, 8 and so on up to 64 seconds; from the seventh
    // failure in a row the power stays at 6.
    const int seconds = 1 << std::min(++retryAttempt, LongestRetryPower);
    Frame::AfterSeconds(seconds, [this] { LoadRewardedAd(); }).AddTo(retry);
}

void MaxSdkAdsController::OnRewardReceived() {
    LoadRewardedAd();
    // Taking the handler here means that a later `Hidden` finds none and reports no failure.
    const auto rewarded = TakeHandler();
    if (!rewarded) return;
    CountVideoView();
    AdRewardEvent(rewarded->AdSource()).AutoLog();
    rewarded->OnSuccess();
}

void MaxSdkAdsController::OnVideoEnded(FailContext failContext, const std::string& error) {
    // Must come before the early return, since after a reward the handler is already gone when the
    // video hides.
    App::GameCycleController().ResumeLoadOnFocus();
    LoadRewardedAd();
    const auto unrewarded = TakeHandler();
    if (!unrewarded) return;
    AdFailEvent(unrewarded->AdSource(), failContext, error).AutoLog();
    unrewarded->OnFail();
}

std::shared_ptr<IRewardedAdHandler> MaxSdkAdsController::TakeHandler() {
    whileHandlerWaits.Clear();
    return std::exchange(handler, nullptr);
}

void InitAds::Enter(IStackStateMachine& machine) {
    // Starting at the longest power makes a failure of the very first load wait 64 seconds: 6
    // becomes 7, capped at 6. The first successful load brings back the short waits.
    const auto controller = std::make_shared<MaxSdkAdsController>(Use<Settings>().ads.adUnitId, LongestRetryPower);
    Use<AppServices>().rewardedAdsController = controller;
    controller->InitializeMaxSdk();
    machine.StateCompleted(*this);
}

} // namespace Project
