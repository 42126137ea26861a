#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizableText.h"
#include "core/blueprints/EntityBuilder.h"
#include "core/time/DateTime.h"
#include "engine/content/Asset.h"
#include "world/locations/LocationType.h"
#include "world/money/BigNumber.h"

namespace Engine {
class Sprite;
}

namespace Project {

class Hero;
class SkillsConfig;

NAMED_ENUM(RewardType, std::int32_t, None = 0, Coins = 100, Gems = 200, IncomeFactor = 300, Location = 400, Hero = 500);
NAMED_ENUM(HeroPickType, std::int32_t, Specific = 0, Random);

/// Something that an adventure brings home. Only copies are prepared and applied, never the assets themselves.
class AdventureReward : public Asset {
public:
    virtual std::shared_ptr<AdventureReward> Copy() const = 0;

    virtual Project::RewardType RewardType() const = 0;
    /// Shown until the adventure is claimed.
    virtual std::string TeaserInfo() const = 0;
    /// Shown at the claim.
    virtual std::string ActualInfo() const { return TeaserInfo(); }
    /// Fixes an amount that depends on the moment.
    virtual void Prepare() {}
    virtual void Apply() = 0;
};

using AdventureRewardPtr = std::shared_ptr<AdventureReward>;

/// What every kind of reward does alike.
template <class Self, RewardType Kind>
class RewardOfKind : public AdventureReward {
public:
    AdventureRewardPtr Copy() const final { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
    Project::RewardType RewardType() const final { return Kind; }
};

/// What the current city earns in a given time.
class CoinsReward final : public RewardOfKind<CoinsReward, RewardType::Coins> {
public:
    void Describe(Fields& fields) override;
    std::string TeaserInfo() const override;
    std::string ActualInfo() const override;
    void Prepare() override;
    void Apply() override;

    TimeInterval timeInterval;
    /// Set by `Prepare`.
    BigNumber bigNumber;
};

/// A handful of gems.
class GemsReward final : public RewardOfKind<GemsReward, RewardType::Gems> {
public:
    void Describe(Fields& fields) override;
    std::string TeaserInfo() const override;
    void Apply() override;

    int gems = 0;
};

/// A time of doubled income.
class IncomeReward final : public RewardOfKind<IncomeReward, RewardType::IncomeFactor> {
public:
    void Describe(Fields& fields) override;
    std::string TeaserInfo() const override;
    void Apply() override;

    TimeInterval duration;
};

/// Multiplies the income of one kind of location, in every city and for good.
class LocationReward final : public RewardOfKind<LocationReward, RewardType::Location> {
public:
    void Describe(Fields& fields) override;
    std::string TeaserInfo() const override;
    void Apply() override;

    LocationType locationType = LocationType::None;
    float factor = 2;
};

/// A new hero: a given one, or one of several by lot.
class HeroReward final : public RewardOfKind<HeroReward, RewardType::Hero>, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override { return {hero.LocalizationKeyValue()}; }
    std::string TeaserInfo() const override { return hero.Localize(); }
    std::string ActualInfo() const override;
    void Apply() override;

    /// Who joined when this was applied; null if nobody did.
    std::shared_ptr<Hero> AddedHero() const { return added.lock(); }

    HeroPickType pickType = HeroPickType::Specific;
    BlueprintRef specific;
    std::vector<BlueprintRef> randoms;
    LocalizableText hero;

private:
    std::string PickHero() const;

    std::weak_ptr<Hero> added;
};

/// The icons of rewards.
class RewardsConfig final : public Asset {
public:
    void Describe(Fields& fields) override;
    std::shared_ptr<Sprite> GetSprite(const AdventureReward& reward) const;

private:
    std::shared_ptr<SkillsConfig> skillsConfig;
    std::shared_ptr<Sprite> coin, incomeFactor, gems, hero;
};

} // namespace Project
