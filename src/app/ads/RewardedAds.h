#pragma once

#include <memory>

#include "engine/reactive/Reactive.h"
#include "world/promotions/AdSource.h"

namespace Project {

/// One place that offers a video, and what happens there when the video has been watched, or not.
class IRewardedAdHandler {
public:
    virtual ~IRewardedAdHandler() = default;

    virtual Project::AdSource AdSource() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual void OnSuccess() = 0;
    virtual void OnFail() = 0;
};

/// A handler that is available when it is told that it is.
class RewardedAdHandler : public IRewardedAdHandler {
public:
    explicit RewardedAdHandler(bool isAvailable = true) : isAvailable(isAvailable) {}

    bool IsAvailable() const override { return isAvailable; }
    void SetAvailable(bool value) { isAvailable = value; }

private:
    bool isAvailable;
};

/// A handler that grants nothing.
class DebugAdHandler final : public RewardedAdHandler {
public:
    Project::AdSource AdSource() const override { return Project::AdSource::Debug; }
    void OnSuccess() override {}
    void OnFail() override {}
};

/// Where rewarded videos come from.
class IRewardedAdsController {
public:
    virtual ~IRewardedAdsController() = default;

    virtual bool IsRewardedVideoAvailable() const = 0;
    /// The handler is kept until it has heard the outcome. It hears nothing if no video is ready, or if its session
    /// closes first.
    virtual void ShowRewardedVideo(std::shared_ptr<IRewardedAdHandler> handler) = 0;

    /// True while a video is loaded.
    Reactive<bool> RewardedVideoReady;
};

/// Tells the session, if there is one, that a video paid out; it counts them towards its no-ads offers.
void CountVideoView();

} // namespace Project
