/*
 * Counts viewed ads and, at set intervals, offers the player a game without them. SetEntity must
 * come before Initialize, which reads `settings` to get the two thresholds. The counters live in
 * the saved status, so counting goes on from where the save left it.
 */
#include "world/money/AdsController.h"

#include "app/App.h"
#include "app/analytics/GameAnalyticsController.h"
#include "app/session/SessionState.h"
#include "core/serialization/Binary.h"
#include "core/states/SequenceSSM.h"
#include "core/states/WaitStates.h"
#include "engine/content/Fields.h"
#include "presentation/ui/UiStates.h"

namespace Project {

void AdsSettingsComponent::Describe(Fields& fields) {
    fields.Optional("firstNoAdsOfferAfter", firstNoAdsOfferAfter);
    fields.Optional("noAdsCooldownBetweenOffers", noAdsCooldownBetweenOffers);
}

void AdsStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(hasNoAds, offeredNoAds, totalAdsViewed, viewedSinceLastOffer);
}

void AdsStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(hasNoAds, offeredNoAds, totalAdsViewed, viewedSinceLastOffer);
}

void AdsController::SetEntity(const EntityPtr& value) {
    EntityController::SetEntity(value);
    status = entity->GetOrAdd<AdsStatusComponent>();
    settings = entity->Require<AdsSettingsComponent>();
    NoAds.Set(status->hasNoAds);
}

void AdsController::Initialize() {
    const auto& remote = App::GameAnalyticsController();
    firstOfferAfter = remote.GetIntValue(RemoteConfig::AdsWatchedBeforeFirstOfferKey, settings->firstNoAdsOfferAfter);
    cooldownBetweenOffers = remote.GetIntValue(RemoteConfig::AdsBetweenOffersKey, settings->noAdsCooldownBetweenOffers);
}

void AdsController::SetHasNoAds(bool value) {
    status->hasNoAds = value;
    // `NoAds` mirrors the saved flag for its subscribers, so the two change together.
    NoAds.Set(value);
}

void AdsController::OnAddViewed() {
    if (status->hasNoAds) return;
    // This total is compared with `>=` below, so a threshold that has dropped under the saved
    // total still brings the first offer at the next video.
    ++status->totalAdsViewed;

    if (status->offeredNoAds) {
        // With thresholds of 3 and 50 the offers come at videos 3, 53 and 103, as this count
        // starts again at each.
        if (++status->viewedSinceLastOffer < cooldownBetweenOffers) return;
        status->viewedSinceLastOffer = 0;
        ShowOffer(NoAdsOfferContext::RepeatedOffer);
    } else if (status->totalAdsViewed >= firstOfferAfter) {
        // Set as the offer is started, so the cooldown applies from now on, whatever becomes of
        // the sequence.
        status->offeredNoAds = true;
        ShowOffer(NoAdsOfferContext::FirstOffer);
    }
}

void AdsController::ShowOffer(NoAdsOfferContext context) {
    SequenceSSM::CreateAndRun({
        State<WaitForFramesState>(10),
        State<CheckInGame>(),
        State<HideUiState>(UiElementType::SoloOpenScreen),
        State<ShowUiElements>(UiElementType::InAppNoAds, context),
    });
}

} // namespace Project
