#pragma once

#include "core/controllers/EntityBehaviour.h"
#include "core/controllers/MainController.h"
#include "core/states/StackState.h"
#include "engine/reactive/Reactive.h"
#include "world/cities/Facility.h"

namespace Project {

class GuestInQueue;
class IAgent;

/// How many visitors a facility lets queue.
class QueueSettingsComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    int maxQueueLength = 8;
};

/// The line in front of a facility. The facility decides who joins it, and when and where they go on.
class QueueController final : public EntityBehaviour, public IAgentStateSource {
public:
    using Entry = std::shared_ptr<GuestInQueue>;

    void Describe(Fields& fields) override;
    void SetEntity(const EntityPtr& value) override;

    int Length() const { return static_cast<int>(guestsInQueue.size()); }
    bool HasSpaceForGuest() const { return Length() < maxQueueLength; }
    bool CanAccomodateGuest(IAgent&) const { return HasSpaceForGuest(); }
    StatePtr AccommodateGuest(IAgent& agent);

    /// Returns the state in which the agent waits. It doesn't check for space.
    Entry EnqueueGuest(IAgent& agent);
    /// Null if nobody waits.
    Entry DequeueGuest();
    /// Up to `count` visitors from the front. Those who have stopped waiting are dropped on the way.
    std::vector<Entry> DequeueGuests(int count);

    Reactive<int> LengthReactive;
    /// The front first. Visitors beyond the last all stand on it.
    std::vector<Handle<SceneObject>> queuePositions;

private:
    const Handle<SceneObject>& PositionAt(std::size_t index) const;

    int maxQueueLength = 0;
    std::vector<Entry> guestsInQueue;
};

/// A city's parking place, which needs no running.
class Parking final : public MainController {
public:
    void Initialize() override {}
};

} // namespace Project
