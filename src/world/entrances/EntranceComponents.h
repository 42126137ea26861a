#pragma once

#include <vector>

#include "core/blueprints/EntityBuilder.h"
#include "engine/base/Enum.h"
#include "world/money/BigNumber.h"

namespace Project {

/// `Available` is the one gate that can be opened next.
NAMED_ENUM(EntranceStatus, std::uint8_t, None = 0, Opened, Available, Closed);

/// A city's gates, their fee and their promotion.
class EntranceZoneSettingsComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    /// At the start.
    int openedEntrancesCount = 1;
    BigNumber entranceFee;
    /// In the order in which they open, which must also be the order of their ids.
    std::vector<BlueprintRef> configs;
    int queueLengthForFastEntranceOffer = 6;
    // Seconds: of fast entrance, and of the pause after its offer is refused.
    float activeTime = 40;
    float cooldownTime = 40;
};

/// One tier of a gate.
struct EntranceGrade {
    bool operator==(const EntranceGrade&) const = default;

    /// From 1.
    int tier = 0;
    /// Of the next tier.
    BigNumber upgradeCost;
    float guestsPerMinute = 0;
    bool isFinal = false;
};

/// What a gate costs, and the curve of its tiers.
class EntranceSettingsComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    /// Takes an index from 0, or the nearest that exists.
    EntranceGrade GetGradeForTier(int tier) const;
    BigNumber TotalUpgradeCost(int tierFrom, int tierTo) const;

    BigNumber cost;
    BigNumber firstUpgradeCost;
    float upgradeFactor = 2.15f;
    float baseGuestsPerMinute = 10;
    float guestsPerMinuteDelta = 0.2f;
    int upgradesCount = 49;
};

/// Whether a gate is open, and its tier from 0.
class EntranceStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    EntranceStatus status = EntranceStatus::None;
    std::int32_t tier = 0;
};

} // namespace Project
