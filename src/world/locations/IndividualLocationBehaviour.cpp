/*
 * Gives a guest a spot at once if one is free, and otherwise a place in the queue. The queue
 * drains through SendToSpot, by one guest when a training ends and by as many as there are free
 * spots when the grade's spots are set.
 */
#include "world/locations/IndividualLocationBehaviour.h"

#include "world/locations/GradeBehaviour.h"
#include "world/queues/GuestInQueue.h"
#include "world/queues/QueueController.h"
#include "world/spots/TrainingSpotBehaviour.h"

namespace Project {

// The queue comes first because the base may open the location, and a loaded grade draws on it.
void IndividualLocationBehaviour::Initialize() {
    queueController = entity->GetExistingController<QueueController>();
    LocationBehaviour::Initialize();
}

int IndividualLocationBehaviour::QueueLength() const {
    return queueController->Length();
}

bool IndividualLocationBehaviour::CanAccomodateGuest(IAgent&) const {
    return directToExercise && (HasFreeSpot() || queueController->HasSpaceForGuest());
}

StatePtr IndividualLocationBehaviour::AccomodateGuest(IAgent& agent) {
    if (HasFreeSpot()) return TakeSpot(agent, /*startOnApproach*/ true);
    return queueController->HasSpaceForGuest() ? queueController->EnqueueGuest(agent) : nullptr;
}

void IndividualLocationBehaviour::OnTrainingFinished(TrainingSpotBehaviour& spot, bool) {
    std::erase(guests, &spot);
    // While a grade is being replaced, the forced completions stop here, so queued guests are kept
    // for the new look.
    if (!directToExercise || !HasFreeSpot()) return;
    if (const auto next = queueController->DequeueGuest()) SendToSpot(*next);
}

void IndividualLocationBehaviour::OnTrainingSpotsSet() {
    const int freeSpots = CurrentGrade()->AvailableTrainingSpotsCount();
    for (const auto& next : queueController->DequeueGuests(freeSpots)) SendToSpot(*next);
}

void IndividualLocationBehaviour::SendToSpot(GuestInQueue& guest) {
    const StatePtr spot = TakeSpot(guest.Agent(), /*startOnApproach*/ true);
    guest.ExitQueue(spot ? spot : State<EmptyState>());
}

} // namespace Project
