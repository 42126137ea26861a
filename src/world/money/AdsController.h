#pragma once

#include "core/controllers/EntityController.h"
#include "engine/reactive/Reactive.h"
#include "world/money/OfferContexts.h"

namespace Project {

/// After how many videos a game without ads is offered, first and again.
class AdsSettingsComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    int firstNoAdsOfferAfter = 3;
    int noAdsCooldownBetweenOffers = 50;
};

/// Whether the player is rid of ads, and how many videos they have watched.
class AdsStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    bool hasNoAds = false;
    bool offeredNoAds = false;
    std::int32_t totalAdsViewed = 0;
    std::int32_t viewedSinceLastOffer = 0;
};

/// Counts the videos that paid out, and now and then offers to do away with them.
class AdsController final : public EntityController {
public:
    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;

    bool HasNoAds() const { return status->hasNoAds; }
    void SetHasNoAds(bool value);
    void PurchaseNoAds() { SetHasNoAds(true); }
    void OnAddViewed();

    Reactive<bool> NoAds;

private:
    static void ShowOffer(NoAdsOfferContext context);

    std::shared_ptr<AdsStatusComponent> status;
    std::shared_ptr<AdsSettingsComponent> settings;
    int firstOfferAfter = 0;
    int cooldownBetweenOffers = 0;
};

} // namespace Project
