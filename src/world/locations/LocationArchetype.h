#pragma once

#include "app/localization/LocalizableText.h"
#include "core/controllers/MainController.h"
#include "engine/content/Asset.h"
#include "engine/reactive/Reactive.h"
#include "world/locations/LocationType.h"
#include "world/locations/LocationUpgrades.h"

namespace Core {
class NameComponent;
}
namespace Engine {
class Sprite;
}

namespace Project {

/// A tier of research. The first is what a location has before any is bought.
struct ResearchGrade {
    void Describe(Fields& fields);
    bool operator==(const ResearchGrade&) const = default;

    int tierIndex = 0;
    float priceFactor = 1;
    int currentResearchPercentage = 0;
    int nextResearchPercentage = 0;
    /// Of the next tier, in gems.
    int cost = 0;
    bool isFinal = false;
};

/// What a type of location costs, and its coach and research.
class ArchetypeSettingsComponent final : public ReadOnlyComponent, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    void Read(const Node& node) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;

    BigNumber purchaseCost;
    /// Multiplies the training time once the coach is bought.
    float coachFactor = 0.5f;
    /// In gems.
    int coachCost = 100;
    LocalizableText coachHeader;
    LocalizableText coachDescription;
    AssetRef<Sprite> coachAsset;
    std::vector<ResearchGrade> researchGrades;
    LocalizableText researchDescription;
    AssetRef<Sprite> locationPicture145x145;
    /// In seconds.
    float fastTrainingDuration = 1;
};

/// The coach and the research that have been bought for a type of location.
class ArchetypeStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    bool hasCoach = false;
    std::int32_t upgradesPurchased = 0;
};

/// The price multiplier that adventures have won for a type of location.
class ArchetypeRewardStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    float rewardFactor = 1;
};

/// The part of a location that belongs to its type, and so moves with the player from city to city.
class LocationArchetype final : public MainController {
public:
    void SetEntity(const EntityPtr& value) override;

    Project::LocationType LocationType() const { return locationType; }
    int LocationNumber() const { return static_cast<int>(locationType); }
    std::string Name() const;
    const ArchetypeSettingsComponent& Settings() const { return *settings; }
    const LocationUpgradesComponent& Upgrades() const { return *upgrades; }

    BigNumber PurchaseCost() const { return settings->purchaseCost; }
    bool HasCoach() const { return status->hasCoach; }
    float CoachFactor() const { return HasCoach() ? settings->coachFactor : 1; }
    float PriceFactor() const { return ResearchGrade.Value().priceFactor; }

    bool BuyCoach();
    bool UpgradeResearch();
    void AddRewardFactor(float factor);

    Reactive<Project::ResearchGrade> ResearchGrade;
    Reactive<float> RewardFactor{1};

private:
    void RefreshResearchGrade();

    Project::LocationType locationType = Project::LocationType::None;
    std::shared_ptr<LocationUpgradesComponent> upgrades;
    std::shared_ptr<ArchetypeStatusComponent> status;
    std::shared_ptr<ArchetypeSettingsComponent> settings;
    std::shared_ptr<NameComponent> nameComponent;
    std::shared_ptr<ArchetypeRewardStatusComponent> rewardStatus;
};

} // namespace Project
