/*
 * Runs a location whose guests start as one. AccomodateGuest hands out spots and closes admission
 * when none is left; spots then report ready, and the report that completes a full group starts
 * them all with one shared duration and one progress effect. Departures come back through
 * OnTrainingFinished, which decides when the location opens again.
 */
#include "world/locations/GroupLocationBehaviour.h"

#include "app/Game.h"
#include "engine/content/Fields.h"
#include "presentation/effects/EffectsManager.h"
#include "presentation/effects/VisualEffect.h"
#include "world/locations/LocationInstance.h"
#include "world/spots/TrainingSpotBehaviour.h"

namespace Project {

void GroupLocationBehaviour::Describe(Fields& fields) {
    LocationBehaviour::Describe(fields);
    fields("effectPosition", effectPosition);
}

void GroupLocationBehaviour::OnPreCityUnload() {
    StopProgressEffect();
    LocationBehaviour::OnPreCityUnload();
}

bool GroupLocationBehaviour::CanAccomodateGuest(IAgent&) const {
    return directToExercise && state == GroupTrainingState::Available;
}

StatePtr GroupLocationBehaviour::AccomodateGuest(IAgent& agent) {
    StatePtr spot = TakeSpot(agent, /*startOnApproach*/ false);
    // Taking the last spot ends admission at once, even while guests are still walking to theirs.
    if (!HasFreeSpot()) state = GroupTrainingState::Awaiting;
    return spot;
}

void GroupLocationBehaviour::OnTrainingReadyToStart(TrainingSpotBehaviour& spot) {
    readyGuests.push_back(&spot);
    // With three spots and two guests, both ready, the counts match but a spot is still free, so
    // the group waits for a third.
    if (readyGuests.size() >= guests.size() && !HasFreeSpot()) StartTraining();
}

void GroupLocationBehaviour::StartTraining() {
    state = GroupTrainingState::InProgress;
    const float duration = Location().ActualTrainingDuration();
    // The loop runs over a reversed copy, so it stays valid if starting a spot changes the guests
    // list.
    for (const auto& spot : std::vector(guests.rbegin(), guests.rend())) {
        spot->duration = duration;
        spot->StartTraining();
    }
    groupTrainingEffect = Game::EffectsManager().ShowGroupLocationProgress(effectPosition->Position(), duration);
}

void GroupLocationBehaviour::OnTrainingFinished(TrainingSpotBehaviour& spot, bool) {
    std::erase(guests, &spot);
    std::erase(readyGuests, &spot);
    // One who leaves before the start makes room for another; after it, the group lasts until its last guest is done.
    if (state == GroupTrainingState::InProgress && !guests.empty()) return;
    StopProgressEffect();
    state = GroupTrainingState::Available;
}

void GroupLocationBehaviour::OnTrainingSpotsSet() {
    // A new tier can add room to a full group that is still waiting; a running one keeps its
    // state.
    if (state == GroupTrainingState::Awaiting && HasFreeSpot()) state = GroupTrainingState::Available;
}

void GroupLocationBehaviour::StopProgressEffect() {
    // The field is null before the effect stops, so repeated calls do nothing.
    if (const auto effect = std::exchange(groupTrainingEffect, nullptr)) effect->Stop();
}

} // namespace Project
