/*
 * Shows how long a running adventure still has and offers two ways to cut that short. The time is
 * redrawn every frame, while the offers are worked out on show and again after a successful video.
 * Gems complete the adventure outright; a video takes off the amount stored when the offer was
 * made. The popup watches the status and hides itself once the adventure is past being in
 * progress. A video may outlast the popup, so its handler checks the handle and the adventure
 * before using either.
 */
#include "screens/adventures/AdventureSpeedUpPopup.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/ads/RewardedAds.h"
#include "app/localization/CommonLocalizationKeys.h"
#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PaymentButtons.h"
#include "presentation/widgets/ProgressBars.h"

namespace Project {

namespace {

std::string ShortTime(TimeSpan span) {
    return App::CommonLocalizationKeys().TwoSectionsTime(span, false, true);
}

} // namespace

/// Hears how one video went. A popup that has closed since takes no notice.
class AdventureSpeedUpPopup::AdventureSpeedUpHandler final : public RewardedAdHandler {
public:
    explicit AdventureSpeedUpHandler(Handle<AdventureSpeedUpPopup> panel) : panel(std::move(panel)) {}

    Project::AdSource AdSource() const override { return Project::AdSource::AdventureSpeedUp; }

    void OnSuccess() override {
        // Each handler serves one video. It is marked unavailable whether or not the popup is
        // still there, and a further video gets a new handler from OfferVideo.
        SetAvailable(false);
        if (!panel || !panel->adventure) return;
        // Uses the stored amount, which is the one on screen, and not a newly computed one.
        // UpdateOffers has to come afterwards, because it replaces that amount.
        panel->adventure->SpeedUpForAds(panel->speedUpTime);
        panel->UpdateOffers();
    }

    void OnFail() override {
        SetAvailable(false);
        // Only the handler is renewed. The promised time stays as it was, since OfferVideo doesn't
        // compute it.
        if (panel && panel->adventure) panel->OfferVideo();
    }

private:
    Handle<AdventureSpeedUpPopup> panel;
};

void AdventureSpeedUpPopup::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("adventureTitle", adventureTitle);
    fields("picture", picture);
    fields("progressBar", progressBar);
    fields("timerText", timerText);
    fields("gemsRegion", gemsRegion);
    fields("gemsRegionBg", gemsRegionBg);
    fields("gemsButton", gemsButton);
    fields("gemsRegionPositions", gemsRegionPositions);
    fields("adsRegion", adsRegion);
    fields("speedUpTimeText", speedUpTimeText);
    fields("adsButton", adsButton);
}

bool AdventureSpeedUpPopup::CanShow(const Context& context) const {
    const auto asked = context.As<AdventurePtr>();
    return asked && asked->Status().Value() == AdventureStatus::InProgress;
}

void AdventureSpeedUpPopup::OnShow(const AdventurePtr& context) {
    adventure = context;
    adventureTitle->Set(adventure->Settings().adventureName.Localize());
    picture.Load(adventure->Settings().pictureAsset, true);

    adventure->Status().UntilPurge(*this).Subscribe([this](AdventureStatus status) {
        // This leans on the order of the enum: every status that sorts after InProgress closes the
        // popup.
        if (status > AdventureStatus::InProgress) Hide();
    });
    // Captures the adventure itself and not the field, which OnHide clears if completing closes
    // the popup.
    gemsButton->OnClick().UntilPurge(*this).Subscribe([context] { context->CompleteForGems(); });
    // The added first value draws the time at once, without waiting for the next frame.
    Frame::Every().StartWith({}).UntilPurge(*this).Subscribe([this] { ShowTimeLeft(); });
    UpdateOffers();
}

void AdventureSpeedUpPopup::OnHide(TransitionMode) {
    adventure.reset();
    picture.Purge();
    adsButton->Hide();
    gemsButton->Hide();
}

void AdventureSpeedUpPopup::ShowTimeLeft() {
    const TimerPtr& timer = adventure->State().progressTimer;
    if (!timer) return;
    // The bar shows the complement of the timer's progress, so 0.25 sets it to 0.75. Below, time
    // left is held at zero or more, so a timer two seconds past its end doesn't read as negative.
    progressBar->SetValue(1 - timer->Progress());
    timerText->Set(ShortTime(std::max(timer->TimeLeft(), TimeSpan())));
}

void AdventureSpeedUpPopup::UpdateOffers() {
    // A speed-up can end the adventure, and the status subscription then hides the popup and
    // clears the field before this is reached.
    if (!adventure || adventure->Status().Value() != AdventureStatus::InProgress) return;
    speedUpTime = adventure->SpeedUpForAdsTime();
    speedUpTimeText->Set(fmt::format("{}% ({})", Adventure::SpeedUpPercentage, ShortTime(speedUpTime)));
    gemsButton->Show(adventure->Settings().speedUpCost);

    const bool withVideo = adventure->CanSpeedUpForAds();
    // Show and hide here refer to the video offer. Without it, the gems region moves to its other
    // place and loses its background.
    const auto& place = withVideo ? gemsRegionPositions.showPosition : gemsRegionPositions.hidePosition;
    gemsRegion->SetAnchoredPosition(place->AnchoredPosition());
    gemsRegionBg->SetEnabled(withVideo);
    adsRegion->SetActive(withVideo);
    if (withVideo) return OfferVideo();
    adsButton->Hide();
}

void AdventureSpeedUpPopup::OfferVideo() {
    adsButton->Show(std::make_shared<AdventureSpeedUpHandler>(this));
}

} // namespace Project
