#pragma once

#include <optional>
#include <vector>

#include "core/entities/Component.h"
#include "world/locations/LevelGrades.h"
#include "world/money/BigNumber.h"

namespace Project {

/// A run of levels along which the price grows evenly. Reaching the next run multiplies it.
struct LocationUpgrade {
    static constexpr auto GradesWithZero = LevelGradeStarts;
    static constexpr int GradesLength = GradesWithZero.size();

    static int IndexForLevel(int level);

    void Describe(Fields& fields);
    int TotalLevels() const { return finalLevel - startLevel; }
    bool operator==(const LocationUpgrade&) const = default;

    int index = 0;
    bool isFinal = false;
    int startLevel = 0;
    /// The next grade's first level.
    int finalLevel = 0;
    /// The multiplier that this grade brought, and the one that the next will, as the player is told.
    int gradePriceFactor = 2;
    int nextGradePriceFactor = 0;
    /// Multiplies the price step.
    BigNumber totalGradesFactor = 1;
    // In place of the location's own, where they are set.
    std::optional<BigNumber> gradePriceStep;
    std::optional<float> gradeUpgradeCostFactor;
    BigNumber firstUpgradeCost;
    BigNumber startPrice;
};

/// A tier of training spots.
struct SpotsGrade {
    void Describe(Fields& fields);
    bool operator==(const SpotsGrade&) const = default;

    int index = 0;
    int spotsAmount = 0;
    bool isFinal = false;
    int requiredLevel = 0;
    int nextRequiredLevel = 0;
    BigNumber upgradeCost = 1;
    BigNumber nextUpgradeCost = 1;
};

/// A tier of training time, in seconds before the coach shortens it.
struct DurationGrade {
    bool operator==(const DurationGrade&) const = default;

    int tier = 0;
    float rawDuration = 0;
    float rawGroupDelay = 0;
    bool isFinal = false;
    /// Of the next tier.
    BigNumber upgradeCost;
};

/// What a location charges at a level, and what the next level costs.
struct LevelInfo {
    const LocationUpgrade& grade;
    BigNumber price;
    BigNumber cost;
};

/// The curves of one type of location. Costs grow a step at a time, so that every step's rounding counts.
class LocationUpgradesComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;
    /// Also tells each row its place and what follows it.
    void Read(const Node& node) override;

    LevelInfo InfoForLevel(int level) const;
    // These two take the nearest tier that exists.
    DurationGrade GetGradeForTier(int tier) const;
    const SpotsGrade& GetEquipGrade(int tier) const;

    /// Counted from the first level of `levelFrom`'s grade.
    BigNumber TotalUpgradeCost(int levelFrom, int levelTo) const;
    BigNumber TotalDurationUpgradeCost(int tierFrom, int tierTo) const;

    BigNumber priceStep = 1;
    float upgradeCostFactor = 1.02f;
    std::vector<LocationUpgrade> upgrades;
    /// Whether its guests all train together.
    bool isGroup = false;
    std::vector<SpotsGrade> spotsGrades;
    BigNumber durationUpgradeCost = 12;
    float durationUpgradeFactor = 1.8f;
    float firstTierDuration = 12;
    float durationFactor = 0.992f;
    float groupDelay = 10;
    int durationUpgradesCount = 50;

private:
    float CostFactor(const LocationUpgrade& grade) const;
};

} // namespace Project
