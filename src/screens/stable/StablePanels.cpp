/*
 * Drives two panels of the stable. The upgrade panel follows the stable's grade and occupied
 * stalls and sells the next grade for gems. The campaign panel follows the running campaign and
 * offers videos for it, each with its own handler, whose result returns through OnVideoEnded and
 * leads to the next offer. Both panels look the stable up when shown and drop it when hidden, so
 * in either one a null stable means that it is not on show.
 */
#include "screens/stable/StablePanels.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/Game.h"
#include "app/ads/RewardedAds.h"
#include "app/localization/CommonLocalizationKeys.h"
#include "core/states/Progress.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/PaymentButtons.h"
#include "presentation/widgets/ProgressBars.h"
#include "presentation/widgets/TimerText.h"
#include "visitors/riders/Stable.h"
#include "visitors/riders/StableBehaviour.h"

namespace Project {

void StableUpgradePanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("occupiedStallsText", occupiedStallsText);
    fields("levelText", levelText);
    fields("levelProgressBar", levelProgressBar);
    fields("gemsButton", gemsButton);
}

void StableUpgradePanel::OnShow(const Context&, TransitionMode) {
    stable = Game::FindStable();
    stable->OnInteractionStarted();
    stable->Grade.UntilPurge(*this).Subscribe([this](const StableGradeInfo& grade) { OnGrade(grade); });
    stable->StableBehaviour()->StallsOccupied.UntilPurge(*this).Subscribe(
        [this](int stalls) { SetOccupiedStalls(stalls); });
    gemsButton->OnClick().UntilPurge(*this).Subscribe([this] { stable->Upgrade(); });
}

void StableUpgradePanel::OnHide(TransitionMode) {
    gemsButton->Hide();
    stable = nullptr;
}

void StableUpgradePanel::OnGrade(const StableGradeInfo& grade) {
    // Stored first, because SetOccupiedStalls reads it at the end of this method.
    stallsCap = grade.stallsAvailable;
    levelText->Set(fmt::format("{} {}/{}", App::CommonLocalizationKeys().Level(), grade.level, stable->TotalGrades()));
    // The casts keep the fraction: level 2 of 8 gives 0.25, where integer division would give 0.
    levelProgressBar->SetValue(static_cast<float>(grade.level) / static_cast<float>(stable->TotalGrades()));
    gemsButton->Object().SetActive(!grade.isFinal);
    // The final grade has no next upgrade to price, so its button is hidden and left alone.
    if (!grade.isFinal) gemsButton->SetGems(grade.nextUpgradeCost);
    // A new grade can change the cap while the number of occupied stalls stays the same, so the
    // text is rewritten here too.
    SetOccupiedStalls(stable->StableBehaviour()->StallsOccupied.Value());
}

void StableUpgradePanel::SetOccupiedStalls(int stallsOccupied) {
    // Three occupied stalls under a cap of six read "3/6".
    occupiedStallsText->Set(fmt::format("{}/{}", stallsOccupied, stallsCap));
}

/// Serves one video, which may outlast the panel.
class StableCampaignPanel::StableCampaignHandler final : public RewardedAdHandler {
public:
    explicit StableCampaignHandler(StableCampaignPanel& panel) : panel(&panel) {}

    Project::AdSource AdSource() const override { return Project::AdSource::StableCampaign; }
    void OnSuccess() override { Finish(true); }
    void OnFail() override { Finish(false); }

private:
    void Finish(bool isWatched) {
        // Done on either result and before the panel reacts, since the panel answers by offering a
        // new handler.
        SetAvailable(false);
        if (panel) panel->OnVideoEnded(isWatched);
    }

    Handle<StableCampaignPanel> panel;
};

void StableCampaignPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("adsButton", adsButton);
    fields("campaignProgressBar", campaignProgressBar);
    fields("timerText", timerText);
    fields("campaignCapText", campaignCapText);
    fields("increaseText", increaseText);
}

void StableCampaignPanel::OnShow(const Context&, TransitionMode) {
    const auto inWords = [](const TimeInterval& time) {
        return App::CommonLocalizationKeys().TwoSectionsTime(time.TimeSpan(), false, false);
    };
    stable = Game::FindStable();
    campaignCapText->Set(inWords(stable->Settings().campaignCap));
    increaseText->Set("+" + inWords(stable->Settings().durationForWatching));
    stable->IsCampaignActive.UntilPurge(*this).Subscribe([this](bool isActive) { OnCampaignIsActive(isActive); });
    OfferVideo();
}

void StableCampaignPanel::OnHide(TransitionMode) {
    stable = nullptr;
    StopCountdown();
    adsButton->Hide();
}

void StableCampaignPanel::OnCampaignIsActive(bool isActive) {
    if (!isActive) {
        // The progress source goes before the zero is set, so it cannot write over it.
        StopCountdown();
        return campaignProgressBar->SetValue(0);
    }
    const TimeSpan cap = stable->Settings().campaignCap.TimeSpan();
    // The total is campaignCap, the same setting that OnShow prints as the cap, so bar and text
    // agree.
    campaignProgressBar->SetProgressSource(std::make_shared<FixedTotalTimeWrapper>(stable->CampaignTimer(), cap));
    timerText->SetTimer(stable->CampaignTimer());
}

void StableCampaignPanel::OnVideoEnded(bool isWatched) {
    // OnHide has dropped the stable, so a result that comes later is ignored and no new video is
    // offered on a hidden panel.
    if (!stable) return;
    // Credited before the next offer; a failed video skips this but is still followed by a new
    // offer.
    if (isWatched) stable->OnAdWatched();
    OfferVideo();
}

void StableCampaignPanel::OfferVideo() {
    // Finish leaves a handler unavailable, so each offer needs a new one.
    adsButton->Show(std::make_shared<StableCampaignHandler>(*this));
}

void StableCampaignPanel::StopCountdown() {
    // The bar and the text count down from the same timer, so both let go of it together.
    campaignProgressBar->RemoveProgress();
    timerText->RemoveTimer();
}

} // namespace Project
