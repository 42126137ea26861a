/*
 * Moves a guest from the gate to the lockers room, and out again from wherever it has got to, each
 * state replacing itself with the ones that follow. The two states of the way in write
 * guest.guestState only once the guest is admitted, and ExitState reads it to choose an exit
 * route. A guest who is turned away keeps its old mark and is given nothing but a wait.
 */
#include "visitors/guests/VisitStates.h"

#include "app/Game.h"
#include "core/states/WaitStates.h"
#include "engine/base/Log.h"
#include "presentation/effects/EffectsManager.h"
#include "visitors/guests/GuestBrains.h"
#include "visitors/guests/Routes.h"
#include "world/entrances/EntranceZone.h"
#include "world/lockers/LockerVisits.h"
#include "world/lockers/LockersRoom.h"
#include "world/lockers/LockersRoomBehaviour.h"

namespace Project {

void ProceedToEntrance::Enter(IStackStateMachine& machine) {
    EntranceZone& zone = Game::EntranceZone();
    if (!zone.CanAccomodateGuest(guest)) {
        Game::EffectsManager().ShowAngrySmile(guest.Transform(), true, &zone, AngrySmileMessage::Entrance());
        return machine.ReplaceState(State<WaitState>(AngerSeconds));
    }
    // Set before the steps below can run, so a guest who leaves while still on the way to the
    // lockers room already goes out by that room's exit.
    guest.guestState = GuestState::Entering;
    machine.ReplaceState({
        zone.AccommodateGuest(guest),
        guest.StartWorkoutTimer(),
        WalkRoute(Game::LockersRoom().LockersRoomBehaviour()->GetRandomProceedToLockersRoute(), guest),
        State<ProceedToLockersRoom>(guest),
    });
}

void ProceedToLockersRoom::Enter(IStackStateMachine& machine) {
    if (guest.ignoreLockersRoom) return machine.ReplaceState(State<GuestBrains>(guest));

    LockersRoom& room = Game::LockersRoom();
    if (!room.CanAccomodateGuest(guest)) {
        Game::EffectsManager().ShowAngrySmile(guest.Transform(), false, nullptr, AngrySmileMessage::Lockers());
        return machine.ReplaceState(State<WaitState>(AngerSeconds));
    }
    guest.guestState = GuestState::InLockersRoom;
    machine.ReplaceState({room.AccommodateGuest(guest), State<GuestBrains>(guest)});
}

void ExitState::Enter(IStackStateMachine& machine) {
    const auto leave = [this](const auto& facility) {
        return WalkRoute(facility.ExitRoutes()->GetRandomExitRoute(), guest);
    };
    switch (guest.guestState) {
        case GuestState::Training:
            return machine.ReplaceState({State<VisitLockersRoomAfterTraining>(guest), leave(Game::LockersRoom())});
        case GuestState::Entering: return machine.ReplaceState(leave(Game::LockersRoom()));
        case GuestState::Arriving: break;
        // An unexpected state is logged, and the guest still leaves, by the entrance zone, as an
        // arriving one does.
        default: Log::Error("Гость в состоянии во время выхода {}", EnumName(guest.guestState));
    }
    machine.ReplaceState(leave(Game::EntranceZone()));
}

} // namespace Project
