/*
 * Collects a city's locations as they are initialized and derives from their statuses which are
 * opened and what the next one costs. Load starts the collecting: Add files each location and
 * watches its availability, and OnStatusChanged moves newly opened ones into OpenedLocations. Both
 * lists stay sorted by type, and the mask has a bit for each type in the opened list. The
 * subscriptions made in Load, Enable and Add share one lifetime, which Unload ends.
 */
#include "world/cities/LocationsController.h"

#include "app/Game.h"
#include "core/utilities/Lists.h"
#include "world/locations/LocationArchetype.h"
#include "world/locations/LocationInstance.h"
#include "world/marketing/Marketing.h"

namespace Project {
namespace {

constexpr BigNumber Unaffordable{100, NumberGrade::Vigintillions};
constexpr int LongestQueueCounted = 20;

/// Where a location belongs in a list that is in the order of types.
auto PlaceIn(const std::vector<LocationsController::Location>& list, const LocationInstance& location) {
    // The place is after any equal type, so inserting here keeps the list sorted.
    return std::ranges::upper_bound(list, location.LocationType(), {}, &LocationInstance::LocationType);
}

} // namespace

void LocationsController::Load() {
    OnInitialized<LocationInstance>().Subscribe([this](const Location& location) { Add(location); }).AddTo(loaded);
}

void LocationsController::Enable() {
    Game::Marketing().TotalIncomeFlow.Subscribe([this] { RecalculateTotalIncome(); }).AddTo(loaded);
}

void LocationsController::Unload() {
    // Subscriptions go first, so that no status change can refill the lists while they are being
    // emptied.
    loaded.Clear();
    locations.clear();
    openedLocationsMask = 0;
    OpenedLocations.Clear();
}

void LocationsController::Add(const Location& location) {
    // Insertion has to come before the subscription: the current status is notified too, and the
    // callback finds the location by its type in this list.
    locations.insert(PlaceIn(locations, *location), location);
    location->GetEntity()
        .OnChanged<LocationAvailabilityComponent>(/*notifyCurrent*/ true)
        .Subscribe([this, type = location->LocationType()] { OnStatusChanged(GetLocationInstance(type)); })
        .AddTo(loaded);
}

void LocationsController::OnStatusChanged(const Location& location) {
    // The mask check keeps a location from entering the opened list twice when its component
    // changes again after opening.
    if (location->Status() == LocationAvailabilityStatus::AlreadyOpened && !IsOpened(location->LocationType())) {
        openedLocationsMask |= ToFlag(location->LocationType());
        OpenedLocations.Insert(PlaceIn(OpenedLocations.Items(), *location) - OpenedLocations.begin(), location);
        RecalculateTotalIncome();
    }
    SetNextLocationCost();
}

void LocationsController::SetNextLocationCost() {
    // The first available location in the order of types sets the price, even if a later one is
    // cheaper.
    const auto next = std::ranges::find(locations, LocationAvailabilityStatus::Available, &LocationInstance::Status);
    NextLocationCost.Set(next == locations.end() ? Unaffordable : (*next)->Archetype()->PurchaseCost());
}

LocationsController::Location LocationsController::GetLocationInstance(LocationType locationType) const {
    const auto found = std::ranges::find(locations, locationType, &LocationInstance::LocationType);
    return found == locations.end() ? nullptr : *found;
}

LocationsController::Location LocationsController::Next(const Location& current) const {
    return NextOrFirst(OpenedLocations.Items(), current);
}

LocationsController::Location LocationsController::Previous(const Location& current) const {
    return PreviousOrLast(OpenedLocations.Items(), current);
}

int LocationsController::OpenedSpotsAmount() const {
    int spots = 0;
    for (const auto& location : OpenedLocations) spots += location->CurrentSpotsAmount();
    return spots;
}

int LocationsController::MaxQueueLength() const {
    int length = LongestQueueCounted;
    // A group location has no queue at all: counting it as an empty one would call the spots ample for the rest of
    // the city once a galley opens, with every other location full.
    for (const auto& location : OpenedLocations) {
        // The shortest queue decides: lengths of 3, 7 and 12 give 3, and a single queue of 25
        // gives 20. With no opened location, or only group ones, the result is 20 as well.
        if (!location->IsGroup()) length = std::min(length, location->QueueLength());
    }
    return length;
}

void LocationsController::RecalculateTotalIncome() {
    for (const auto& location : OpenedLocations) location->RecalculateIncomePerMinute();
}

} // namespace Project
