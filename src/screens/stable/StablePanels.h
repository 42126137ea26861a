#pragma once

#include "presentation/ui/UIElement.h"

namespace Engine {
class Text;
}

namespace Project {

class AdsButton;
class ProgressBar;
class RegularGemsButton;
class Stable;
class TimerText;
struct StableGradeInfo;

/// The stable's grade and stalls, and the button that buys the next grade.
class StableUpgradePanel final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;
    void OnGrade(const StableGradeInfo& grade);
    void SetOccupiedStalls(int stallsOccupied);

    Handle<Text> occupiedStallsText;
    Handle<Text> levelText;
    Handle<ProgressBar> levelProgressBar;
    Handle<RegularGemsButton> gemsButton;

    std::shared_ptr<Stable> stable;
    int stallsCap = 0;
};

/// The campaign that brings more riders, and the video that makes it longer.
class StableCampaignPanel final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    class StableCampaignHandler;

    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;
    void OnCampaignIsActive(bool isActive);
    void OnVideoEnded(bool isWatched);
    void OfferVideo();
    void StopCountdown();

    Handle<AdsButton> adsButton;
    Handle<ProgressBar> campaignProgressBar;
    Handle<TimerText> timerText;
    Handle<Text> campaignCapText;
    Handle<Text> increaseText;

    std::shared_ptr<Stable> stable;
};

} // namespace Project
