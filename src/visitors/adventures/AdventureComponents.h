#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/entities/Component.h"
#include "core/entities/EntityId.h"
#include "core/time/SimpleTimer.h"
#include "engine/reactive/Reactive.h"
#include "visitors/adventures/Outcome.h"
#include "world/cities/CityType.h"

namespace Project {

class AdventuresStatisticsComponent;

/// `AlmostExpired` is past its time, but kept on offer while its card is open.
NAMED_ENUM(AdventureStatus, std::int32_t, None = 0, Available = 5, AlmostExpired = 9, Expired = 10, InProgress = 15,
           ReadyForClaim = 20, Completed = 25, Destroyed = 30);

/// An adventure's story, its slots and its endings.
class AdventureSettings final : public ReadOnlyComponent, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    void Read(const Node& node) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;

    int OutcomesCount() const { return static_cast<int>(outcomes.size()); }
    /// The ending that the heroes in these slots earn, by the mean of their ranks.
    std::optional<Outcome> GetOutcome(std::span<const SkillRequirement> slots) const;

    LocalizableText adventureName;
    LocalizableText description;
    TimeInterval duration;
    /// How long it stays on offer.
    TimeInterval expirationTime;
    int speedUpCost = 300;
    AssetRef<Sprite> pictureAsset;
    /// Always without heroes: those are in `Adventure::Requirements`.
    std::vector<SkillRequirement> skillRequirements;
    /// The best first.
    std::vector<Outcome> outcomes;
};

/// When an adventure may be offered.
class AdventureAvailabilitySettings final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    bool IsAvailable(const std::string& adventureId, std::span<const std::string> activeIds, CityType currentCity,
                     const AdventuresStatisticsComponent& statistics) const;

    /// Even after it has been won with gold.
    bool repeatable = true;
    /// Whether it waits for `cityType`, the first city that offers it.
    bool restrictedByCity = false;
    CityType cityType = CityType::None;
    /// Whether it waits until `requiredCompletedAdventure` has been won with gold.
    bool restrictedByAdventure = false;
    BlueprintRef requiredCompletedAdventure;
};

/// How far an adventure has come, and who went.
class AdventureStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    void SetHeroes(std::span<const std::shared_ptr<Hero>> team);
    /// Null stands for an id that names no hero.
    std::vector<std::shared_ptr<Hero>> GetHeroes() const;
    void ClearHeroes() { heroes.clear(); }

    Reactive<AdventureStatus> Status;
    TimerPtr expirationTimer;
    TimerPtr progressTimer;
    /// In the order of the slots.
    std::vector<EntityId> heroes;
    bool completedForGems = false;
    std::int32_t adsSpeedUpUsed = 0;
};

} // namespace Project
