/*
 * Builds the chains of states that take a guest through the lockers room before and after
 * training. The link between the two visits is `guest.lockerIndex`: the first visit or an instant
 * occupation sets it, and the second uses it, frees the locker and puts it back to -1. Each entry
 * state replaces itself with its chain, or completes at once if there is nothing to do.
 */
#include "world/lockers/LockerVisits.h"

#include "app/Game.h"
#include "core/states/WaitStates.h"
#include "engine/animation/Animator.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/agents/MoveState.h"
#include "visitors/guests/Guest.h"
#include "world/lockers/LockerSection.h"
#include "world/lockers/LockersRoom.h"
#include "world/spots/AgentStates.h"

namespace Project {
namespace {

constexpr float SecondsToChange = 0.8f;

/// Finds the locker only when it begins, since a bigger room may have replaced it on the guest's way.
class MoveLockerDoor final : public InstantState {
public:
    MoveLockerDoor(int index, bool isOccupied) : index(index), isOccupied(isOccupied) {}

    void Enter(IStackStateMachine& machine) override {
        Game::LockersRoom().GetLocker(index)->MoveDoor(isOccupied);
        machine.StateCompleted(*this);
    }

private:
    int index;
    bool isOccupied;
};

// Reads the guest's index as the chain is being built, so the index has to be set before this is
// called.
StatePtr WalkToLocker(Guest& guest) {
    return State<MoveState>(Game::LockersRoom().GetLocker(guest.lockerIndex)->approachPosition, guest);
}

} // namespace

void VisitLockersRoomBeforeTraining::Enter(IStackStateMachine& machine) {
    // Has to come before the chain, as `WalkToLocker` reads it from the guest.
    guest.lockerIndex = index;
    machine.ReplaceState({
        WalkToLocker(guest),
        State<MoveLockerDoor>(index, /*isOccupied*/ true),
        State<SetAnimationsState>(guest.Animator(), AnimHashes::VzhuhState),
        State<WaitState>(SecondsToChange),
        State<ShowVzhuhEffect>(guest),
        State<DressForTrainingState>(guest),
    });
}

void VisitLockersRoomAfterTraining::Enter(IStackStateMachine& machine) {
    // A guest without a locker skips the whole visit, including the change into street clothes.
    if (guest.ignoreLockersRoom || guest.lockerIndex < 0) return machine.StateCompleted(*this);
    // The locker is freed only after the guest has reached it and its door was told to open, so
    // nobody else is given it during the walk. The door state copied the index when the chain was
    // built, so the later reset to -1 doesn't affect it.
    machine.ReplaceState({
        WalkToLocker(guest),
        State<MoveLockerDoor>(guest.lockerIndex, /*isOccupied*/ false),
        State<ActionState>([&guest = guest] { Game::LockersRoom().FreeLocker(std::exchange(guest.lockerIndex, -1)); }),
        State<SetAnimationsState>(guest.Animator(), AnimHashes::VzhuhState),
        State<WaitState>(SecondsToChange),
        State<ShowVzhuhEffect>(guest),
        State<DressForStreetState>(guest),
    });
}

void OccupyLockerInstantly::Enter(IStackStateMachine& machine) {
    guest.lockerIndex = Game::LockersRoom().OccupyLocker();
    // With no free locker the guest goes on without one, and the negative index makes the visit
    // after training complete at once.
    if (guest.lockerIndex < 0) return machine.StateCompleted(*this);
    // Only the door moves: there is no walk, wait or change of clothes.
    machine.ReplaceState(State<MoveLockerDoor>(guest.lockerIndex, /*isOccupied*/ true));
}

} // namespace Project
