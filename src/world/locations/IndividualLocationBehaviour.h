#pragma once

#include "world/locations/LocationBehaviour.h"

namespace Project {

class GuestInQueue;
class QueueController;

/// A location where each guest trains alone, and queues when every spot is taken.
class IndividualLocationBehaviour final : public LocationBehaviour {
public:
    void Initialize() override;

    int QueueLength() const override;
    bool CanAccomodateGuest(IAgent& agent) const override;
    StatePtr AccomodateGuest(IAgent& agent) override;
    void OnTrainingReadyToStart(TrainingSpotBehaviour&) override {}
    void OnTrainingFinished(TrainingSpotBehaviour& spot, bool success) override;

private:
    void OnTrainingSpotsSet() override;
    void SendToSpot(GuestInQueue& guest);

    Handle<QueueController> queueController;
};

} // namespace Project
