#pragma once

#include "core/controllers/EntityController.h"
#include "engine/reactive/Reactive.h"
#include "world/cities/Facility.h"
#include "world/locations/LocationType.h"
#include "world/money/BigNumber.h"

namespace Project {

class LocationInstance;

/// Keeps a city's locations in the order of their types, and knows which of them are opened.
class LocationsController final : public EntityController, public IMechanic {
public:
    using Location = std::shared_ptr<LocationInstance>;

    void Load();
    void Enable();
    void Unload();

    const std::vector<Location>& Locations() const { return locations; }
    /// Null if the city has none of the type.
    Location GetLocationInstance(LocationType locationType) const;

    std::int32_t OpenedLocationsMask() const { return openedLocationsMask; }
    bool IsOpened(LocationType locationType) const { return (openedLocationsMask & ToFlag(locationType)) != 0; }
    // These two go round the opened locations.
    Location Next(const Location& current) const;
    Location Previous(const Location& current) const;

    int OpenedSpotsAmount() const;
    /// The length that every opened location's queue has reached, up to 20. Group locations have none, and don't count.
    int MaxQueueLength() const;

    void RecalculateTotalIncome();

    ReactiveList<Location> OpenedLocations;
    /// More than any wallet holds when there is nothing to buy.
    Reactive<BigNumber> NextLocationCost;

private:
    void Add(const Location& location);
    void OnStatusChanged(const Location& location);
    void SetNextLocationCost();

    std::vector<Location> locations;
    std::int32_t openedLocationsMask = 0;
    Lifetime loaded;
};

} // namespace Project
