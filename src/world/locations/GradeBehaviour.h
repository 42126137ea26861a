#pragma once

#include "app/localization/LocalizableText.h"
#include "engine/scene/Behaviour.h"
#include "world/cities/Facility.h"

namespace Project {

class ActionViewBehaviour;
class IAgent;
class LocationInstance;
class TrainingSpotBehaviour;
struct SpotsGrade;

/// The root of one look of a location, with its texts and its close-up.
class GradeBehaviour : public Behaviour, public IPrepareToCityUnload, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;

    std::string Header() const { return header.Localize(); }
    std::string Description() const { return description.Localize(); }

    virtual void Load(LocationInstance& location) = 0;
    virtual void Unload(LocationInstance& location) = 0;
    virtual void SetTrainingSpots(const SpotsGrade& spotsGrade) = 0;
    virtual void OnFastTrainingsStarted() = 0;

    virtual bool CanAccomodateGuest() const = 0;
    /// Gives the agent a free spot. Logs and gives null if there is none.
    virtual Handle<TrainingSpotBehaviour> GetTrainingSpot(IAgent& agent) = 0;
    virtual int AvailableTrainingSpotsCount() const = 0;

    Handle<ActionViewBehaviour> actionView;

private:
    LocalizableText header;
    LocalizableText description;
};

/// A look with a list of training spots, of which a tier opens the first few. Group locations use it too.
class IndividualGradeBehaviour final : public GradeBehaviour {
public:
    void Describe(Fields& fields) override;

    void Load(LocationInstance& owner) override;
    void Unload(LocationInstance&) override;
    void SetTrainingSpots(const SpotsGrade& spotsGrade) override;
    void OnFastTrainingsStarted() override;
    void OnPreCityUnload() override;

    bool CanAccomodateGuest() const override { return static_cast<bool>(FreeSpot()); }
    Handle<TrainingSpotBehaviour> GetTrainingSpot(IAgent& agent) override;
    int AvailableTrainingSpotsCount() const override;

    std::vector<Handle<TrainingSpotBehaviour>> trainingSpots;

private:
    Handle<TrainingSpotBehaviour> FreeSpot() const;

    std::weak_ptr<LocationInstance> location;
};

} // namespace Project
