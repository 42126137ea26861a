/*
 * Manages the training spots that belong to one grade of a location: which are closed, which are
 * free, and who gets one. Load ties the grade to its location, SetTrainingSpots opens as many
 * spots as the grade allows, and GetTrainingSpot hands a free one to an agent. The opened spots
 * form the front of the list, and the search for a free one relies on that.
 */
#include "world/locations/GradeBehaviour.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "presentation/actionviews/ActionViewBehaviour.h"
#include "world/locations/LocationInstance.h"
#include "world/spots/TrainingSpotBehaviour.h"

namespace Project {

void GradeBehaviour::Describe(Fields& fields) {
    fields("header", header);
    fields("description", description);
    fields("actionView", actionView);
}

std::vector<KeyValue> GradeBehaviour::LocalizationKeyValue() const {
    return {header.LocalizationKeyValue(), description.LocalizationKeyValue()};
}

void IndividualGradeBehaviour::Describe(Fields& fields) {
    GradeBehaviour::Describe(fields);
    fields("trainingSpots", trainingSpots);
}

void IndividualGradeBehaviour::Load(LocationInstance& owner) {
    // The reference is weak, so the grade doesn't keep its location alive.
    location = EntityController::Weak(&owner);
    for (const auto& spot : trainingSpots) spot->locationType = owner.LocationType();
}

void IndividualGradeBehaviour::Unload(LocationInstance&) {
    for (const auto& spot : trainingSpots) spot->OnGradeUnload();
    actionView->Unload();
}

void IndividualGradeBehaviour::SetTrainingSpots(const SpotsGrade& spotsGrade) {
    for (int i = 0; i < std::ssize(trainingSpots); ++i) {
        TrainingSpotBehaviour& spot = *trainingSpots[i];
        // With four spots and an amount of 2, the first two are opened and the last two closed.
        if (i >= spotsGrade.spotsAmount) {
            spot.SetSpotState(TrainingSpotState::Closed);
        } else if (spot.SpotState() != TrainingSpotState::Occupied) {
            spot.SetSpotState(TrainingSpotState::Available);
        }
    }
}

void IndividualGradeBehaviour::OnFastTrainingsStarted() {
    for (const auto& spot : trainingSpots) spot->OnFastTrainingsStarted();
}

void IndividualGradeBehaviour::OnPreCityUnload() {
    for (const auto& spot : trainingSpots) spot->OnPreCityUnload();
}

Handle<TrainingSpotBehaviour> IndividualGradeBehaviour::FreeSpot() const {
    for (const auto& spot : trainingSpots) {
        if (spot->SpotState() == TrainingSpotState::Available) return spot;
        // Everything after the first closed spot is closed too, so the search can end.
        if (spot->SpotState() == TrainingSpotState::Closed) break;
    }
    return nullptr;
}

Handle<TrainingSpotBehaviour> IndividualGradeBehaviour::GetTrainingSpot(IAgent& agent) {
    const auto spot = FreeSpot();
    if (!spot) {
        // The message says that there is no free training machine. The caller gets null and has to
        // handle it.
        Log::Error("{} Нет свободного тренажера", Object().Name());
        return nullptr;
    }
    spot->SetSpotState(TrainingSpotState::Occupied);
    spot->agent = agent;
    // The duration is taken from the location at this moment, so Load must have run and the
    // location must still exist.
    spot->duration = std::shared_ptr(location)->ActualTrainingDuration();
    return spot;
}

int IndividualGradeBehaviour::AvailableTrainingSpotsCount() const {
    return static_cast<int>(
        std::ranges::count(trainingSpots, TrainingSpotState::Available, &TrainingSpotBehaviour::SpotState));
}

} // namespace Project
