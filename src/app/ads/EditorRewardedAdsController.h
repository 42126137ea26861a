#pragma once

#include "app/ads/RewardedAds.h"
#include "presentation/ui/UIElement.h"

namespace Engine {
class Button;
}

namespace Project {

/// A provider for developers: always ready, and its video is a screen on which they choose the outcome.
class EditorRewardedAdsController final : public IRewardedAdsController {
public:
    EditorRewardedAdsController() { RewardedVideoReady.Set(true); }

    bool IsRewardedVideoAvailable() const override { return true; }
    void ShowRewardedVideo(std::shared_ptr<IRewardedAdHandler> handler) override;
};

/// Grants or refuses the reward of the handler that it is shown for.
class DebugRewardedAdScreen final : public TypedUIElement<std::shared_ptr<IRewardedAdHandler>> {
public:
    void Describe(Fields& fields) override;
    UiElementType ElementType() const override { return UiElementType::DebugAd; }

private:
    void OnShow(const std::shared_ptr<IRewardedAdHandler>& context) override;
    void OnHide(TransitionMode) override { handler.reset(); }
    void Finish(void (IRewardedAdHandler::*outcome)());

    Handle<Button> rewardButton;
    Handle<Button> skipButton;
    std::shared_ptr<IRewardedAdHandler> handler;
};

} // namespace Project
