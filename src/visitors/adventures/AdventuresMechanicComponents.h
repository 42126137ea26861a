#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/blueprints/EntityBuilder.h"
#include "core/entities/Component.h"
#include "core/entities/EntityId.h"
#include "engine/reactive/Reactive.h"
#include "visitors/adventures/RewardRank.h"
#include "visitors/heroes/SkillType.h"

namespace Project {

/// When adventures begin, and which there are.
class AdventuresMechanicSettings final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    // They begin when this hero's skill reaches this value.
    BlueprintRef odysseus;
    SkillType skillType = SkillType::None;
    int skillValue = 1;
    BlueprintRef scenario;
    std::vector<BlueprintRef> adventures;
};

/// Whether adventures have begun, and those that the player has before them.
class AdventuresStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    bool IsTracked(EntityId adventure) const;
    void Track(EntityId adventure);
    void Untrack(EntityId adventure) { std::erase(activeAdventures, adventure); }

    Reactive<bool> Enabled;
    std::vector<EntityId> activeAdventures;
};

/// The best that the player has done in one adventure.
struct AdventureStatistics {
    void SaveBinary(BinaryWriter& writer) const;
    void LoadBinary(BinaryReader& reader);

    /// Of the blueprint.
    std::string id;
    std::int32_t offered = 1;
    RewardRank bestRank = RewardRank::_5th;
};

/// One record for each adventure that was ever claimed.
class AdventuresStatisticsComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    /// With that rank or a better one.
    bool IsCompleted(std::string_view id, RewardRank rank) const;
    void LogCompleted(const std::string& id, RewardRank rank);

    std::vector<AdventureStatistics> statistics;
};

} // namespace Project
