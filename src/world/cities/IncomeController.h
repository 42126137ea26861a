#pragma once

#include "core/controllers/EntityController.h"
#include "core/time/DateTime.h"
#include "engine/reactive/Reactive.h"
#include "world/money/BigNumber.h"

namespace Project {

class CitySettingsComponent;
class LocationsController;

/// Estimates what a city earns.
class IncomeController final : public EntityController {
public:
    void SetEntity(const EntityPtr& value) override;

    void Load();
    void Unload() { locationsController = nullptr; }

    BigNumber TotalTrainingsIncomePerMinute() const;
    /// Entrance fees are not part of it.
    BigNumber TotalIncomePerMinute() const { return TotalTrainingsIncomePerMinute(); }
    BigNumber ActualEntranceIncomePerMinute() const;
    BigNumber IncomeForMinutes(int minutes) const;
    BigNumber IncomeForHours(int hours) const;
    BigNumber IncomeForTimeSpan(TimeSpan span) const;

    /// How many guests can be in the complex at once.
    float NCurrent() const;
    /// How many it takes to keep every spot busy.
    float NNeeded() const;
    /// Does nothing unless the city and its facilities are up.
    void RecalculateKFactor();

    /// Multiplies every price and fee.
    Reactive<float> IncomeFactor{1};
    /// How well the guests fill the spots. Riders can take it above 1.
    Reactive<float> KFactor{1};

private:
    std::shared_ptr<CitySettingsComponent> settings;
    std::shared_ptr<LocationsController> locationsController;
};

} // namespace Project
