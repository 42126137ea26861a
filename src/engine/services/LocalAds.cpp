/*
 * Plays a rewarded ad without any network: loading only sets a flag from the settings, and showing
 * puts up a dialog that counts down. The dialog reports taps and its end, which the service turns
 * into its own events. Apart from taps, those events wait a frame and hang on the service's
 * lifetime. Each show uses up the loaded flag, so another load must come before the next one.
 */
#include "engine/services/LocalAds.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/content/Loading.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {

void VideoStandIn::Describe(Fields& fields) {
    fields("countdown", countdown);
    fields("progress", progress);
    fields("close", close);
    fields("picture", picture);
}

void VideoStandIn::Play(float seconds) {
    length = seconds;
    ShowTimeLeft();
    close->Clicked.Subscribe([this] { End(false); }).AddTo(*this);
    picture->Clicked.Subscribe([this] { Tapped.Emit(); }).AddTo(*this);
}

void VideoStandIn::OnUpdate() {
    // Nothing counts until Play sets a length, which also keeps the progress from being divided by
    // zero.
    if (length == 0) return;
    // The clamp makes the equality test below exact: with a length of 5, 4.99 + 0.02 becomes 5,
    // not 5.01.
    played = std::min(played + Frame::Delta(), length);
    ShowTimeLeft();
    if (played == length) End(true);
}

void VideoStandIn::ShowTimeLeft() {
    // Rounds up, so 0.8 seconds left still shows 1.
    countdown->Set(std::to_string(static_cast<int>(std::ceil(length - played))));
    progress->SetFillAmount(played / length);
}

void VideoStandIn::End(bool watched) {
    // Only the first dismissal succeeds, so a click on close and the end of the countdown can't
    // both emit.
    if (Dismiss()) Ended.Emit(watched);
}

void LocalAds::Initialize(const std::string&) {
    const bool applies = Use<Settings>().ads.consentApplies;
    Later([this, applies] {
        Initialized.Emit(applies ? ConsentDialogState::Applies : ConsentDialogState::DoesNotApply);
    });
}

void LocalAds::LoadRewardedAd(const std::string&) {
    if (loading.IsActive()) return;
    loading = Frame::AfterFrames(1, [this] {
                  loaded = Use<Settings>().ads.available;
                  (loaded ? Loaded : LoadFailed).Emit();
              }).AddTo(lifetime);
}

void LocalAds::ShowRewardedAd(const std::string& adUnitId) {
    if (!IsRewardedAdReady(adUnitId)) return Later([this] { FailedToDisplay.Emit(NotLoadedError); });
    loaded = false;
    AttemptLoad([this] { video = Instantiate(TemplateRef{"VideoStandIn"})->Get<VideoStandIn>(); });
    if (!video) return Later([this] { FailedToDisplay.Emit(NoVideoError); });

    video->Play(Use<Settings>().ads.videoSeconds);
    video->Tapped.Subscribe([this] { Clicked.Emit(); }).AddTo(lifetime);
    video->Ended
        .Subscribe([this](bool watched) {
            if (watched) Later([this] { RewardReceived.Emit(); });
            Later([this] { Hidden.Emit(); });
        })
        .AddTo(lifetime);
    Later([this] { Displayed.Emit(); });
}

void LocalAds::Later(std::function<void()> event) {
    Frame::AfterFrames(1, std::move(event)).AddTo(lifetime);
}

} // namespace Engine
