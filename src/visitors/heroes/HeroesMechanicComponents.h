#pragma once

#include <vector>

#include "core/blueprints/EntityBuilder.h"
#include "core/entities/Component.h"
#include "core/time/SimpleTimer.h"
#include "engine/reactive/Reactive.h"
#include "world/cities/CityType.h"
#include "world/locations/LocationType.h"

namespace Project {

/// When the heroes arrive, and what their trainings cost.
class HeroesMechanicSettings final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    // The heroes arrive when, in this city or a later one, this location reaches this level.
    CityType city = CityType::None;
    LocationType location = LocationType::None;
    int level = 0;
    BlueprintRef scenario;
    std::vector<BlueprintRef> heroes;

    /// In seconds.
    float trainingDuration = 10;
    int speedUpCost = 20;
    /// The skill value that each level of a location allows.
    float locationCapFactor = 0.1f;
    int freeDailyTrainings = 10;
    /// For one purchase or one video.
    int trainingsToAdd = 5;
    int forAdsDailyTries = 1;
    int gemsCost = 20;
};

/// Whether the heroes have arrived, and what is left of the day's trainings.
class HeroesMechanicStatus final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    Reactive<bool> Enabled;
    Reactive<int> TrainingsRemained;
    std::uint8_t claimedForAdsToday = 0;
    TimerPtr resetTimer;
};

} // namespace Project
