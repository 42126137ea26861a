#pragma once

#include <vector>

#include "core/entities/Component.h"
#include "world/marketing/CampaignType.h"
#include "world/money/BigNumber.h"

namespace Core {
class SimpleTimer;
}

namespace Project {

/// One level of the complex's fame.
struct BrandPrestige {
    void Describe(Fields& fields);

    /// Of reaching this level.
    BigNumber price;
    float guestsPerMinute = 0;
};

/// Every level of fame, the first being where a city starts.
class BrandPrestigeSettings final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;
    void Read(const Node& node) override;

    int TotalPrestigeGrades() const { return static_cast<int>(prestige.size()); }

    std::vector<BrandPrestige> prestige;
};

/// A way to bring more guests for a while.
struct Campaign {
    void Describe(Fields& fields);

    int DurationInSeconds() const { return static_cast<int>(durationInMinutes * 60); }
    /// The extra guests, as the player is told.
    int GuestTrafficPercentage() const;

    CampaignType type = CampaignType::None;
    /// In minutes of the city's income.
    float priceFactorCost = 0;
    float guestsFactor = 1;
    float durationInMinutes = 0;
};

/// The four campaigns.
class MarketingCampaignsSettings final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    /// Null for `None`.
    const Campaign* GetCampaign(CampaignType type) const;

    Campaign posters{CampaignType::Posters};
    Campaign billboards{CampaignType::Heralds};
    Campaign heralds{CampaignType::Legate};
    Campaign waxPlates{CampaignType::Actors};
};

/// A city's fame and its running campaign.
class MarketingStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::int32_t brandPrestigeIndex = 0;
    CampaignType activeCampaignType = CampaignType::None;
    std::shared_ptr<SimpleTimer> timer;
};

} // namespace Project
