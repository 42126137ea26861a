#pragma once

#include "engine/services/AdsService.h"
#include "engine/services/ServiceDialog.h"

namespace Engine {

class Button;
class Image;
class Text;

/// The short interlude that stands in for a video. It ends by itself, or early through its close button.
class VideoStandIn final : public ServiceDialog {
public:
    void Describe(Fields& fields) override;
    void Play(float seconds);

    Subject<> Tapped;
    /// Emits once, and says whether it was watched to its end.
    Subject<bool> Ended;

private:
    void OnUpdate() override;
    void ShowTimeLeft();
    void End(bool watched);

    Handle<Text> countdown;
    Handle<Image> progress;
    Handle<Button> close;
    Handle<Button> picture;

    float length = 0;
    float played = 0;
};

/// An ad service with no advertisers: its one video is the "VideoStandIn" template.
class LocalAds final : public AdsService {
public:
    static constexpr int NotLoadedError = 1;
    static constexpr int NoVideoError = 2;

    void Initialize(const std::string& sdkKey) override;
    /// Nothing here is personalised, so consent changes nothing.
    void SetHasUserConsent(bool) override {}
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string&) const override { return loaded && !video; }
    void ShowRewardedAd(const std::string& adUnitId) override;

private:
    void Later(std::function<void()> event);

    bool loaded = false;
    Subscription loading;
    Handle<VideoStandIn> video;
    Lifetime lifetime;
};

} // namespace Engine
