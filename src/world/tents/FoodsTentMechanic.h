#pragma once

#include "app/scenarios/ScenarioStep.h"
#include "core/controllers/MainController.h"
#include "core/time/CityUnload.h"
#include "world/cities/Facility.h"
#include "world/locations/LocationType.h"
#include "world/tents/TentComponents.h"

namespace Project {

class FoodsTentBehaviour;
class FoodsTentMechanicBehaviour;

/// The realm's food tents: stalls that fill up with coins by themselves, and are unlocked and upgraded for gems.
class FoodsTentMechanic final : public MainController, public IMechanic, public IPrepareToCityUnload {
public:
    using Tent = Handle<FoodsTentBehaviour>;

    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;
    /// Takes over the current city's tents.
    void Enable();
    void OnPreCityUnload() override;

    const FoodTentsSettings& Settings() const { return *settings; }
    float VisitChance() const { return settings->visitChance; }
    float VisitDuration() const { return settings->visitDuration; }

    const TentStatus& GetStatus(int index) const { return *status->statuses.at(index); }
    TentTiers<TentIncomeInfo> GetIncomes(int index) const;
    TentTiers<TentIntervalInfo> GetIntervals(int index) const;
    std::pair<BigNumber, BigNumber> OneTimeIncomes(int index) const;
    std::pair<TimeSpan, TimeSpan> OneTimeIntervals(int index) const;
    BigNumber GenerateMoney(int index) const;
    /// In seconds.
    float GenerateTime(int index) const;

    // These spend the gems, and do nothing without them.
    void Unlock(int index);
    bool UpgradeIncome(int index);
    bool UpgradeInterval(int index);

    // The rest need a loaded city.
    const std::vector<Tent>& Tents() const;
    /// Null unless an unlocked tent serves it.
    Tent GetTentForLocation(LocationType locationType) const;
    // These two go round the tents that stand in this city.
    Tent Next(int index) const;
    Tent Previous(int index) const;
    int TotalInCurrentCity() const;
    void ForceMoneyReady(bool forceAll);

private:
    void ApplySettings(CityType city);
    bool TryPayForTier(int index, const TentTierInfo* tier) const;

    std::shared_ptr<FoodTentsSettings> settings;
    std::shared_ptr<TentsStatusComponent> status;
    Handle<FoodsTentMechanicBehaviour> mechanicBehaviour;
};

/// Fills the first tent, for a lesson to point at.
class FoodTentForceReady final : public ScenarioStep {
public:
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
