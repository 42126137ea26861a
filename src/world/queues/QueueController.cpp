/*
 * Keeps the visitors of one queue in order, with their waiting states as entries. Enqueueing hands
 * the caller the same state that the list holds, so an interruption shows up in the entry.
 * Dequeueing clears out those who gave up, takes from the front and moves the rest up.
 */
#include "world/queues/QueueController.h"

#include "engine/content/Fields.h"
#include "world/queues/GuestInQueue.h"

namespace Project {

void QueueSettingsComponent::Describe(Fields& fields) {
    fields.Optional("maxQueueLength", maxQueueLength);
}

void QueueController::Describe(Fields& fields) {
    fields("queuePositions", queuePositions);
}

void QueueController::SetEntity(const EntityPtr& value) {
    EntityBehaviour::SetEntity(value);
    maxQueueLength = entity->Require<QueueSettingsComponent>()->maxQueueLength;
    guestsInQueue.clear();
    LengthReactive.Set(0);
}

StatePtr QueueController::AccommodateGuest(IAgent& agent) {
    return EnqueueGuest(agent);
}

QueueController::Entry QueueController::EnqueueGuest(IAgent& agent) {
    // The size before the push is the newcomer's index, so the first visitor gets position 0.
    const auto entry = State<GuestInQueue>(agent, PositionAt(guestsInQueue.size()));
    guestsInQueue.push_back(entry);
    LengthReactive.Set(Length());
    return entry;
}

QueueController::Entry QueueController::DequeueGuest() {
    const auto taken = DequeueGuests(1);
    return taken.empty() ? nullptr : taken.front();
}

std::vector<QueueController::Entry> QueueController::DequeueGuests(int count) {
    // Must come before the count is applied: if B has given up in A, B, C, a count of 2 takes A
    // and C. Until a dequeue, those who gave up still count towards the length.
    std::erase_if(guestsInQueue, [](const Entry& entry) { return entry->HasGivenUp(); });
    // A negative count takes nobody, and one above the length takes everyone.
    const auto end = guestsInQueue.begin() + std::clamp(count, 0, Length());
    const std::vector<Entry> taken(guestsInQueue.begin(), end);
    guestsInQueue.erase(guestsInQueue.begin(), end);

    for (std::size_t i = 0; i < guestsInQueue.size(); ++i) guestsInQueue[i]->MoveToPositionInQueue(PositionAt(i));
    LengthReactive.Set(Length());
    return taken;
}

const Handle<SceneObject>& QueueController::PositionAt(std::size_t index) const {
    // With three positions, index 4 becomes 2, the last. With none, the subtraction wraps round,
    // the index stays as it is and `at` throws.
    return queuePositions.at(std::min(index, queuePositions.size() - 1));
}

} // namespace Project
