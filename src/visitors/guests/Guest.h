#pragma once

#include <array>
#include <optional>

#include "core/controllers/MainController.h"
#include "core/states/StackState.h"
#include "engine/content/Loading.h"
#include "visitors/agents/IAgent.h"
#include "visitors/guests/GuestEquipmentController.h"
#include "world/locations/LocationType.h"

namespace Core {
class SequenceSSM;
class SimpleTimer;
} // namespace Core

namespace Project {

class Route;

/// How far into the complex a guest has got.
NAMED_ENUM(GuestState, std::int32_t, None = 0, Arriving, Entering, InLockersRoom, Training, Exiting);

/// Where a body stands and which way it faces.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// A tour of the seven individual locations.
using VisitOrder = std::array<LocationType, 7>;

/// One visitor, from appearing to leaving. When its visit ends, in whatever way, its body and its entity go.
class Guest final : public MainController, public IAgent {
public:
    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;
    void Disable() override;

    // A guest runs one of these: a walk-in, a rider, a gladiator off the galley, or one who is found training.
    void RunRegularBehaviour();
    void RunRiderBehaviour();
    void RunGhostBehaviour();
    void RunGeneratedInGymBehaviour();

    Handle<Project::MoveToTargetBehaviour> MoveToTargetBehaviour() const override { return mover; }
    Handle<Project::EquipmentController> EquipmentController() const override { return equipment; }
    Handle<Engine::Animator> Animator() const override { return animator; }
    Handle<SceneObject> Transform() const override { return body.Result(); }
    Handle<Project::MountBehaviour> MountBehaviour() const override;
    bool IsPremium() const override { return IsRider(); }
    float PriceFactor() const override;
    const Handle<Project::GuestEquipmentController>& GuestEquipmentController() const { return outfits; }

    bool IsRider() const { return stallIndex >= 0; }
    /// -1 for a guest who never had a stall. It stays when the stall is given up.
    int StallIndex() const { return stallIndex; }
    /// False if none is free. The stall is given up by `FreeStall`, or else when the visit ends.
    bool OccupyStall();
    void FreeStall() { stallReservation.Dispose(); }

    /// The state that starts the time which the guest has for training.
    StatePtr StartWorkoutTimer();
    bool IsWorkoutOver() const;
    /// Seconds of frames since it was made.
    double Age() const;

    GuestState guestState = GuestState::None;
    /// -1 without a locker.
    int lockerIndex = -1;
    /// A mask of `ToFlag(locationType)`.
    std::int32_t visitedLocations = 0;
    std::optional<VisitOrder> individualVisitOrder;
    bool ignoreLockersRoom = false;
    Handle<Route> entranceRoute;
    Pose spawnPosition;

private:
    class LoadBodyState;
    class StartWorkoutTimerState;

    void Run(StateList states);
    void TakeBody(SceneObject& object);
    void ProceedGameObjectDisabling(const Handle<SceneObject>&) override { body.Release(); }

    TemplateRef bodyAsset;
    InstanceLoading body;
    Handle<Project::MoveToTargetBehaviour> mover;
    Handle<Engine::Animator> animator;
    Handle<Project::GuestEquipmentController> outfits;
    Handle<Project::EquipmentController> equipment;
    mutable Handle<Project::MountBehaviour> mount;

    std::shared_ptr<SequenceSSM> visit;
    std::shared_ptr<SimpleTimer> workoutTimer;
    int stallIndex = -1;
    Subscription stallReservation;
    double madeAt = 0;
};

/// A step of a guest's visit. The guest outlives it, since a guest that ends cancels its visit first.
class GuestStep : public InstantState {
public:
    explicit GuestStep(Guest& guest) : guest(guest) {}
    /// A step is only ever left waiting by an exception, and even then its guest must be able to end.
    void HandleMessage(IStackStateMachine& machine, std::string_view context) override;

protected:
    Guest& guest;
};

/// Puts the guest in street clothes.
class DressForStreetState final : public GuestStep {
public:
    using GuestStep::GuestStep;
    void Enter(IStackStateMachine& machine) override;
};

/// Puts the guest in training clothes.
class DressForTrainingState final : public GuestStep {
public:
    using GuestStep::GuestStep;
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
