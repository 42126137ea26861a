#pragma once

#include "world/locations/LocationBehaviour.h"

namespace Project {

/// `Awaiting` is when every spot is taken but not every guest is ready.
NAMED_ENUM(GroupTrainingState, std::int32_t, Available = 0, Awaiting, InProgress, Cooldown);

/// A location with no queue, whose guests start together once every spot has one.
class GroupLocationBehaviour final : public LocationBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnPreCityUnload() override;

    GroupTrainingState TrainingState() const { return state; }

    int QueueLength() const override { return 0; }
    bool CanAccomodateGuest(IAgent& agent) const override;
    StatePtr AccomodateGuest(IAgent& agent) override;
    void OnTrainingReadyToStart(TrainingSpotBehaviour& spot) override;
    void OnTrainingFinished(TrainingSpotBehaviour& spot, bool success) override;

private:
    void OnTrainingSpotsSet() override;
    void StartTraining();
    void StopProgressEffect();

    Handle<SceneObject> effectPosition;

    Handle<VisualEffect> groupTrainingEffect;
    GroupTrainingState state = GroupTrainingState::Available;
    std::vector<Handle<TrainingSpotBehaviour>> readyGuests;
};

} // namespace Project
