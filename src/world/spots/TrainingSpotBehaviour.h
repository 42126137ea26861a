#pragma once

#include "core/states/StackState.h"
#include "engine/scene/Behaviour.h"
#include "visitors/agents/IAgent.h"
#include "world/cities/Facility.h"
#include "world/locations/LocationType.h"
#include "world/money/TossACoin.h"

namespace Core {
class SequenceSSM;
}

namespace Project {

class LocationBehaviour;
class LocationInstance;

/// `Closed` is a spot that has not been bought yet.
NAMED_ENUM(TrainingSpotState, std::int32_t, None = 0, Closed, Available, Occupied);

/// A place where one visitor trains. It is also the state that the visitor is in, from walking up to it until the end.
class TrainingSpotBehaviour : public Behaviour, public IStackState, public ITossACoinable, public IPrepareToCityUnload {
public:
    void Enter(IStackStateMachine& machine) final;
    void HandleMessage(IStackStateMachine& machine, std::string_view context) final;

    BigNumber CoinsToToss(bool isPremiumToss, float priceFactor) final;
    void OnCoinsTossed(BigNumber amount, bool isPremiumToss) final;

    TrainingSpotState SpotState() const { return state; }
    void SetSpotState(TrainingSpotState value);

    virtual void StartTraining() = 0;
    /// Sends the visitor on at once, if there is one.
    void ForceComplete();
    /// Cuts short what the training is waiting for.
    void OnFastTrainingsStarted();
    void OnPreCityUnload() override { ForceReset(); }
    virtual void OnGradeUnload() {}

    // The grade and the location set these as they hand the spot out.
    Handle<LocationBehaviour> locationBehaviour;
    LocationType locationType = LocationType::None;
    AgentRef agent;
    /// In seconds.
    float duration = 0;
    /// Otherwise the spot tells its location that the visitor is ready, and waits to be started.
    bool startOnApproach = false;

protected:
    /// How long the visitor spins before jumping into place.
    static constexpr float VzhuhSeconds = 0.6f;

    /// Leads the visitor to the spot.
    virtual void PerformState() = 0;
    /// Leaves the visitor standing free and the spot at rest. The walk and the training have been stopped.
    virtual void OnForceReset() = 0;
    /// Where the coins pop up.
    virtual Vec3 EffectPosition() const = 0;
    /// Shows a spot that is bought and hides one that is not.
    virtual void OnStateChanged();

    LocationInstance& Location() const;
    void WalkTo(const SceneObject& point, std::function<void()> onArrival);
    StatePtr Payment();
    /// The visit ends when the states do.
    void RunTraining(StateList states);
    void ForceReset();

private:
    void Finish(bool success);

    TrainingSpotState state = TrainingSpotState::None;
    HeldState visit;
    std::shared_ptr<SequenceSSM> training;
};

/// A bare spot that can only be shown and hidden, for looks that nobody trains in.
class IndividualTrainingSpot final : public Behaviour {
public:
    bool IsOpened() const { return Object().IsActiveSelf(); }
    void SetOpened(bool value) { Object().SetActive(value); }
    StatePtr GetGuestExercises() const { return nullptr; }

    bool isFree = true;
};

} // namespace Project
