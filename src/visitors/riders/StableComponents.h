#pragma once

#include <memory>
#include <vector>

#include "core/blueprints/EntityBuilder.h"
#include "core/entities/Component.h"
#include "core/time/SimpleTimer.h"

namespace Project {

/// One size of the stable.
struct StableGradeInfo {
    void Describe(Fields& fields);
    bool operator==(const StableGradeInfo&) const = default;

    /// From 1.
    int level = 0;
    bool isFinal = false;
    int stallsAvailable = 2;
    float ridersPerMinute = 2;
    /// In gems.
    int nextUpgradeCost = 100;
};

/// The stable's grades, its campaign and what riders pay.
class StableSettingsComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;
    void Read(const Node& node) override;

    int TotalGrades() const { return static_cast<int>(grades.size()); }
    int MaxStalls() const { return grades.back().stallsAvailable; }
    /// The nearest that exists.
    const StableGradeInfo& GetGrade(int index) const;

    std::vector<StableGradeInfo> grades;
    /// What one video adds to the campaign, and the most that can be left of it.
    TimeInterval durationForWatching{0, 0, 30};
    TimeInterval campaignCap{0, 2, 0};
    /// Multiplies riders and stalls while no campaign runs.
    float noCampaignFactor = 0.5f;
    float riderPriceFactor = 2;
    /// Seconds between two riders' attempts to come.
    float riderInterval = 5;
    /// Runs in every city until the player has opened the stable.
    BlueprintRef tutorial;
};

/// What the player has done with the stable.
class StableStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    bool IsCampaignActive() const { return campaignTimer != nullptr; }

    std::int32_t gradeIndex = 0;
    TimerPtr campaignTimer;
    bool tutorialCompleted = false;
};

} // namespace Project
