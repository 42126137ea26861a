#pragma once

#include "core/controllers/EntityBehaviour.h"
#include "core/states/StackState.h"
#include "engine/content/Loading.h"
#include "world/cities/Facility.h"
#include "world/locations/LocationType.h"

namespace Engine {
class ParticleSystem;
}

namespace Project {

class ActionViewBehaviour;
class AddressableWrapper;
class GradeBehaviour;
class IAgent;
class LocationInstance;
class TrainingSpotBehaviour;
class VisualEffect;
struct LocationUpgrade;
struct SpotsGrade;

/// A location's site in the city: it shows the plot or the grade's look, and hands out the grade's training spots.
class LocationBehaviour : public EntityBehaviour, public IPrepareToCityUnload {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Disable() override;
    void OnPreCityUnload() override;

    /// Throws unless it is initialized.
    LocationInstance& Location() const;
    // These two are null while no grade is loaded.
    const Handle<GradeBehaviour>& CurrentGrade() const { return currentGrade; }
    Handle<ActionViewBehaviour> GetActionView() const;

    void OnStatus(LocationAvailabilityStatus status);
    void Open();
    /// The look only ever moves up, and stays at the last one that there is.
    void SetGrade(const LocationUpgrade& grade);
    void SetTrainingSpots(const SpotsGrade& spotsGrade);
    void OnFastTrainingsStarted();
    void OnFastTrainingsFinished();

    virtual int QueueLength() const = 0;
    virtual bool CanAccomodateGuest(IAgent& agent) const = 0;
    /// The agent's next state; null if there is no room after all.
    virtual StatePtr AccomodateGuest(IAgent& agent) = 0;

    virtual void OnTrainingReadyToStart(TrainingSpotBehaviour& spot) = 0;
    virtual void OnTrainingFinished(TrainingSpotBehaviour& spot, bool success) = 0;

    /// Where heroes, and guests who found no place, wait.
    Handle<SceneObject> heroWaitingPosition;
    std::vector<TemplateRef> gradeAssets;

protected:
    virtual void OnTrainingSpotsSet() = 0;

    bool HasFreeSpot() const;
    /// Gives the agent a free spot and returns that as its next state, or else null.
    StatePtr TakeSpot(IAgent& agent, bool startOnApproach);

    /// The spots that hold a visitor.
    std::vector<Handle<TrainingSpotBehaviour>> guests;
    /// False while the grade is being replaced and once the city has begun to unload.
    bool directToExercise = false;

private:
    bool UpgradeRequired(int targetGradeIndex) const;
    /// Sends every visitor on, whether walking to a spot, waiting there or training.
    void CompleteAllTrainings();
    void UnloadCurrentGrade();
    void LoadNewGrade(int gradeIndex);
    void OnGradeLoaded(SceneObject& root);

    Handle<AddressableWrapper> closedState;
    Handle<AddressableWrapper> openedState;
    /// Plays while the location is for sale and the player can afford it.
    Handle<VisualEffect> availabilityEffect;
    Handle<SceneObject> actionViewPoint;
    Handle<ParticleSystem> fastTrainingsEffect;

    std::weak_ptr<LocationInstance> locationInstance;
    int currentGradeIndex = -1;
    Handle<GradeBehaviour> currentGrade;
    InstanceLoading gradeHandle;
    Subscription moneyWatch;
};

} // namespace Project
