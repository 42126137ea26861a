/*
 * Puts a screen with two buttons in the place of a real rewarded video. `ShowRewardedVideo` wraps
 * the caller's handler in a `ChoiceRelay` and opens the debug screen with it. The pressed button
 * calls success or failure on the relay, which undoes the focus setting and then passes the
 * outcome on.
 */
#include "app/ads/EditorRewardedAdsController.h"

#include "app/App.h"
#include "app/cycle/GameCycleController.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "presentation/ui/UiManager.h"

namespace Project {

namespace {

/// Passes the developer's choice on to the place that asked for a video.
class ChoiceRelay final : public RewardedAdHandler {
public:
    explicit ChoiceRelay(std::shared_ptr<IRewardedAdHandler> handler) : handler(std::move(handler)) {}

    // The relay reports the debug source, whatever the wrapped handler's own source is.
    Project::AdSource AdSource() const override { return Project::AdSource::Debug; }

    void OnSuccess() override {
        App::GameCycleController().ResumeLoadOnFocus();
        CountVideoView();
        handler->OnSuccess();
    }

    void OnFail() override {
        App::GameCycleController().ResumeLoadOnFocus();
        handler->OnFail();
    }

private:
    std::shared_ptr<IRewardedAdHandler> handler;
};

} // namespace

void EditorRewardedAdsController::ShowRewardedVideo(std::shared_ptr<IRewardedAdHandler> handler) {
    // Both outcomes of the relay call `ResumeLoadOnFocus` to undo this.
    App::GameCycleController().DontLoadOnFocus();
    UiManager::Instance()->ShowUiElements(UiElementType::DebugAd, std::make_shared<ChoiceRelay>(std::move(handler)));
}

void DebugRewardedAdScreen::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("rewardButton", rewardButton);
    fields("skipButton", skipButton);
}

void DebugRewardedAdScreen::OnShow(const std::shared_ptr<IRewardedAdHandler>& context) {
    handler = context;
    rewardButton->Clicked.UntilPurge(*this).Subscribe([this] { Finish(&IRewardedAdHandler::OnSuccess); });
    skipButton->Clicked.UntilPurge(*this).Subscribe([this] { Finish(&IRewardedAdHandler::OnFail); });
}

void DebugRewardedAdScreen::Finish(void (IRewardedAdHandler::*outcome)()) {
    // `OnHide` resets `handler`, so the copy keeps it alive should the outcome itself hide this
    // screen.
    const auto told = handler;
    std::invoke(outcome, *told);
    Hide();
}

} // namespace Project
