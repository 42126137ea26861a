#pragma once

#include "core/controllers/MainController.h"
#include "core/states/StackState.h"
#include "engine/reactive/Reactive.h"
#include "world/cities/Facility.h"
#include "world/locations/LocationComponents.h"
#include "world/locations/LocationUpgrades.h"

namespace Project {

class IAgent;
class LocationArchetype;
class LocationBehaviour;

/// One location of the current city: its level and tiers, what it charges and what it sells.
class LocationInstance final : public MainController, public IPrepareToCityUnload, public IAgentStateSource {
public:
    /// The share of the time that a spot is reckoned to be in use.
    static constexpr float FlowConstant = 0.8f;

    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;
    void OnPreCityUnload() override;

    Project::LocationType LocationType() const { return locationType; }
    int LocationNumber() const { return static_cast<int>(locationType); }
    std::string Name() const;
    LocationAvailabilityStatus Status() const { return availability->status; }
    Project::LocationType BlockingLocation() const { return availability->blockingLocation; }
    const std::shared_ptr<LocationArchetype>& Archetype() const { return archetype; }
    const Handle<Project::LocationBehaviour>& LocationBehaviour() const { return behaviour; }

    bool IsGroup() const { return Curves().isGroup; }
    int CurrentSpotsAmount() const { return EquipGrade.Value().spotsAmount; }
    int DurationUpgradesCount() const { return Curves().durationUpgradesCount; }
    bool MaxLevelReached() const;
    float MaxGuestsPerMinute() const { return TrainingsPerMinute() * FlowConstant; }

    // In seconds.
    float TrainingDuration() const;
    float GroupDelay() const;
    /// What a training that starts now takes, which fast trainings shorten.
    float ActualTrainingDuration() const;

    /// The caller has taken the price.
    void Open();
    /// Without `setGrade`, a new grade's look waits for a later level.
    bool UpgradeLevel(bool setGrade = true);
    void UpgradeDuration();
    bool UpgradeTrainingSpots();
    void OnCoachPurchased() { RecalculateKFactor(); }
    void RecalculateIncomePerMinute();

    int QueueLength() const;
    bool CanAccomodateGuest(IAgent& agent) const;
    StatePtr AccommodateGuest(IAgent& agent);

    Reactive<LocationUpgrade> CurrentGrade;
    Reactive<int> Level;
    /// The level's own price, before any multiplier.
    Reactive<BigNumber> RawPrice;
    Reactive<BigNumber> Price;
    /// Of the next level.
    Reactive<BigNumber> UpgradeCost;
    Reactive<BigNumber> IncomePerMinute;
    Reactive<Project::DurationGrade> DurationGrade;
    Reactive<SpotsGrade> EquipGrade;

private:
    void PrimeInitialization() override;
    void FinishInitialization() override;

    const LocationUpgradesComponent& Curves() const;
    float TrainingsPerMinute() const { return 60 / TrainingDuration() * static_cast<float>(CurrentSpotsAmount()); }
    const LocationUpgrade& ApplyLevel();
    void RecalculatePrice();
    void RecalculateKFactor();
    void WaitForBlockingLocation();
    void SetStatus(LocationAvailabilityStatus status);

    Project::LocationType locationType = Project::LocationType::None;
    std::shared_ptr<LocationAvailabilityComponent> availability;
    std::shared_ptr<InstanceStateComponent> instanceState;
    std::shared_ptr<LocationArchetype> archetype;
    Handle<Project::LocationBehaviour> behaviour;
};

} // namespace Project
