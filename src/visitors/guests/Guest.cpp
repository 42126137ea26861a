/*
 * Runs one guest's visit from spawning to removal. One of the behaviour methods picks the list of
 * states, Run plays them in sequence, and the end of the sequence calls Disable, which gives back
 * the stall and the locker and destroys the entity. SetEntity must come before any of this, as it
 * reads the body's asset; LoadBodyState then creates the body, and TakeBody fills in the parts
 * that later states work with.
 */
#include "visitors/guests/Guest.h"

#include "app/Game.h"
#include "core/entities/CoreComponents.h"
#include "core/states/SequenceSSM.h"
#include "core/time/TimeSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Frame.h"
#include "visitors/agents/MoveToTargetBehaviour.h"
#include "visitors/equipment/EquipmentController.h"
#include "visitors/guests/GuestBrains.h"
#include "visitors/guests/RiderStates.h"
#include "visitors/guests/Routes.h"
#include "visitors/guests/VisitStates.h"
#include "visitors/riders/MountBehaviour.h"
#include "visitors/riders/Stable.h"
#include "visitors/riders/StableBehaviour.h"
#include "world/cities/City.h"
#include "world/lockers/LockerSection.h"
#include "world/lockers/LockerVisits.h"
#include "world/lockers/LockersRoom.h"

namespace Project {
namespace {

/// For a visit that was cut short. It waits a frame, so that a city that is closing sends nobody to the locker.
void ReturnLocker(int index) {
    const auto room = Game::FindLockersRoom();
    if (!room) return;
    const auto giveBack = [index, &room = *room] {
        if (!room.LockersRoomBehaviour()) return;
        room.GetLocker(index)->MoveDoor(/*isOccupied*/ false);
        room.FreeLocker(index);
    };
    // Bound to the room, so the reference that the callback holds can't outlive it.
    Frame::AfterFrames(1, giveBack).AddTo(*room);
}

} // namespace

// Creates the body at the spawn position and holds the machine until it has loaded. If the load
// gives no object, the state fails.
class Guest::LoadBodyState final : public InterruptibleState {
public:
    explicit LoadBodyState(Guest& guest) : guest(guest) {}

private:
    void PerformState(IStackStateMachine& machine) override {
        const auto& [position, rotation] = guest.spawnPosition;
        guest.body = InstantiateAsync(guest.bodyAsset, position, rotation, Game::City().GuestsRoot());
        guest.body.AddTo(guest).Then([this, held = machine.Hold()](const Handle<SceneObject>& object) {
            if (!object) return held.Fail();
            guest.TakeBody(*object);
            held.Complete();
        });
    }

    void Cancel(IStackStateMachine& machine) override {
        guest.body.Release();
        machine.StateFailed(*this);
    }

    // There is no visit without a body.
    void InterruptAndComplete(IStackStateMachine& machine) override { Cancel(machine); }
    void CompleteOnStart(IStackStateMachine& machine) override { Cancel(machine); }

    Guest& guest;
};

class Guest::StartWorkoutTimerState final : public GuestStep {
public:
    using GuestStep::GuestStep;

    void Enter(IStackStateMachine& machine) override {
        guest.workoutTimer = Game::TimeSystem().AddTimer(Game::City().Settings().workoutTime, nullptr)->AddTo(guest);
        machine.StateCompleted(*this);
    }
};

StatePtr Guest::StartWorkoutTimer() {
    return State<StartWorkoutTimerState>(*this);
}

void Guest::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    bodyAsset = entity->Require<AddressableAssetComponent>()->asset;
    madeAt = Frame::Time();
}

void Guest::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

// During a visit this just cancels it, and the callback from Run makes a second call that does the
// clearing up. Without a running visit the clearing up is done straight away.
void Guest::Disable() {
    // The end of the visit comes back here.
    if (const auto running = visit; running && !running->IsFinished()) return running->Interrupt(Interruption::Cancel);
    FreeStall();
    // The index is reset to -1 as it is passed on, so the locker is given back once.
    if (lockerIndex >= 0) ReturnLocker(std::exchange(lockerIndex, -1));
    MainController::Disable();
    DestroyEntity();
}

void Guest::RunRegularBehaviour() {
    guestState = GuestState::Arriving;
    Run({
        State<LoadBodyState>(*this),
        State<DressForStreetState>(*this),
        WalkRoute(entranceRoute, *this),
        State<ProceedToEntrance>(*this),
        State<ExitState>(*this),
    });
}

// Skips the locker room, so the rider is dressed for training from the start; horse states stand
// in for the entrance route and ExitState.
void Guest::RunRiderBehaviour() {
    ignoreLockersRoom = true;
    guestState = GuestState::Arriving;
    Run({
        State<LoadBodyState>(*this),
        State<DressForTrainingState>(*this),
        State<ArriveOnHorseState>(*this),
        State<ProceedToEntrance>(*this),
        State<TakeHorseAndLeave>(*this),
    });
}

// The timer starts after the entrance route, so the way there takes nothing from the workout.
void Guest::RunGhostBehaviour() {
    ignoreLockersRoom = true;
    guestState = GuestState::Arriving;
    Run({
        State<LoadBodyState>(*this),
        State<DressForTrainingState>(*this),
        WalkRoute(entranceRoute, *this),
        StartWorkoutTimer(),
        State<ProceedToEntrance>(*this),
        State<ExitState>(*this),
    });
}

// Begins in mid-visit, with no entrance route. The timer starts and a locker is taken before
// GuestBrains takes over.
void Guest::RunGeneratedInGymBehaviour() {
    ignoreLockersRoom = false;
    guestState = GuestState::Training;
    Run({
        State<LoadBodyState>(*this),
        State<DressForTrainingState>(*this),
        StartWorkoutTimer(),
        State<OccupyLockerInstantly>(*this),
        State<GenerateGymGeneratedOrder>(*this),
        State<GuestBrains>(*this),
        State<ExitState>(*this),
    });
}

void Guest::Run(StateList states) {
    // A weak reference, so a sequence that ends after its guest has gone does nothing.
    const auto onFinished = [guest = Weak(this)](SequenceSSM&) {
        if (const auto self = guest.lock()) self->Disable();
    };
    visit = SequenceSSM::CreateAndRun(onFinished, std::move(states));
}

void Guest::TakeBody(SceneObject& object) {
    entity->LinkGameObject(&object);
    mover = object.Get<Project::MoveToTargetBehaviour>();
    animator = object.GetInChildren<Engine::Animator>(Inactive::Include);
    outfits = object.Get<Project::GuestEquipmentController>();
    equipment = object.Get<Project::EquipmentController>();
    mover->NavMeshAgent()->SetEnabled(true);
    object.SetActive(true);
}

Handle<MountBehaviour> Guest::MountBehaviour() const {
    // Found on first use and kept; without a body or a mount the search is repeated next time.
    if (!mount && Transform()) mount = Transform()->Get<Project::MountBehaviour>();
    return mount;
}

float Guest::PriceFactor() const {
    return IsRider() ? Game::Stable().RiderPriceFactor() : 1;
}

bool Guest::OccupyStall() {
    const auto stable = Game::Stable().StableBehaviour();
    stallIndex = stable->OccupyRandomStall();
    // A negative index means that no stall was free, and no reservation is opened.
    if (stallIndex < 0) return false;
    // The index is copied, so the reservation frees this very stall even if stallIndex changes;
    // the check covers a stable that has gone first.
    stallReservation = Subscription::Open([stable, index = stallIndex] {
        if (stable) stable->FreeStall(index);
    });
    return true;
}

// Without a timer the workout counts as not over.
bool Guest::IsWorkoutOver() const {
    return workoutTimer && workoutTimer->IsExpired();
}

double Guest::Age() const {
    // Counted from SetEntity, so the time spent loading the body is included.
    return Frame::Time() - madeAt;
}

void GuestStep::HandleMessage(IStackStateMachine& machine, std::string_view context) {
    // A cancelled step fails instead of completing; other messages are left to InstantState.
    if (context == Interruption::Cancel) return machine.StateFailed(*this);
    InstantState::HandleMessage(machine, context);
}

void DressForStreetState::Enter(IStackStateMachine& machine) {
    guest.GuestEquipmentController()->DressForStreet();
    machine.StateCompleted(*this);
}

void DressForTrainingState::Enter(IStackStateMachine& machine) {
    guest.GuestEquipmentController()->DressForTraining();
    machine.StateCompleted(*this);
}

} // namespace Project
