#pragma once

#include "core/entities/Component.h"
#include "core/time/DateTime.h"
#include "engine/tween/Curve.h"
#include "world/cities/CityType.h"
#include "world/money/BigNumber.h"

namespace Project {

NAMED_ENUM(TentState, std::int32_t, Unavailable = 0, Locked, Unlocked);

/// One tier of a tent's upgrade.
struct TentTierInfo {
    void Describe(Fields& fields);

    /// The number that the player sees.
    int level = 0;
    float factor = 1;
    /// Of reaching this tier.
    int gemsCost = 100;
};

struct TentIncomeInfo : TentTierInfo {
    /// "+25%"
    std::string Increase() const;
};

struct TentIntervalInfo : TentTierInfo {
    /// "-25%"
    std::string Decrease() const;
};

/// The tier that a tent has, and the one after it unless that is the last.
template <class Info>
struct TentTiers {
    const Info& current;
    const Info* next;
};

/// From which city on a tent stands, and what it costs.
struct TentInfo {
    void Describe(Fields& fields);

    CityType availableSince = CityType::None;
    TentState state = TentState::Unavailable;
    /// In gems.
    int unlockCost = 0;
    std::vector<TentIncomeInfo> incomeFactors;
    std::vector<TentIntervalInfo> intervalFactors;
};

/// What the food tents earn, and how often. Times are in seconds.
class FoodTentsSettings final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;
    void Read(const Node& node) override;

    int UnlockCost(int index) const;
    TentTiers<TentIncomeInfo> Incomes(int tent, int tier) const;
    TentTiers<TentIntervalInfo> Intervals(int tent, int tier) const;
    /// What one collection pays now, for luck from 0 to 1.
    BigNumber OneTimeIncome(int tent, int tier, float luck) const;
    // The least and the most.
    std::pair<BigNumber, BigNumber> OneTimeIncomes(int tent, int tier) const;
    std::pair<TimeSpan, TimeSpan> OneTimeIntervals(int tent, int tier) const;

    float visitChance = 0.05f;
    float visitDuration = 4;
    float minMoneyGenerationDelay = 20;
    float maxMoneyGenerationDelay = 50;
    /// In minutes of the city's income.
    Curve moneyAmountCurve;
    /// In the order of the scene's tents.
    std::vector<TentInfo> tentInfos;
};

/// How far one tent has come. A new one is unavailable.
class TentStatus final : public IBinarySerializable {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    TentState state = TentState::Unavailable;
    std::int32_t incomeTier = 0;
    std::int32_t intervalTier = 0;
};

/// The realm's tents, which move with the player from city to city.
class TentsStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::vector<std::shared_ptr<TentStatus>> statuses;
};

} // namespace Project
