#pragma once

#include "visitors/guests/Guest.h"

namespace Project {

class LocationInstance;
class LocationsController;

/// Chooses where a guest trains next. It stays under each visit that it starts, until the workout is over.
class GuestBrains final : public GuestStep {
public:
    explicit GuestBrains(Guest& guest);
    void Enter(IStackStateMachine& machine) override;

    /// One of the fixed tours, forwards or backwards.
    static VisitOrder RandomOrder();

private:
    using Location = std::shared_ptr<LocationInstance>;

    /// Null unless the guest feels like eating and a tent can take it.
    StatePtr TryVisitTent();
    Location ChooseGroupLocation(const LocationsController& locations) const;
    Location ChooseIndividualLocation(const LocationsController& locations);
    void GiveUp(IStackStateMachine& machine, const LocationsController& locations) const;
    /// The next index of the tour, going round and leaving out the last one taken, whose location is opened and suits.
    std::optional<int> NextOnTour(const LocationsController& locations,
                                  const std::function<bool(LocationInstance&)>& suits) const;

    int lastVisitIndex = -1;
    LocationType lastVisited = LocationType::None;
    int maxQueue;
    int queuesSkipped = 0;
    float visitTentChance;
    bool tentVisited = false;
};

/// Gives a guest who is found training a tour, and counts the opened group locations as visited.
class GenerateGymGeneratedOrder final : public GuestStep {
public:
    using GuestStep::GuestStep;
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
