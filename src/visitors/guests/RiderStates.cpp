/*
 * Carries a rider through both ends of a visit. On arrival a stall is reserved, the horse is
 * loaded and mounted, and it gallops in along a path and walks into the stall, where the rider
 * gets off. On leaving, the rider walks back, mounts, gives up the stall and rides away. Each
 * state mostly replaces itself with a list of smaller ones, and work that depends on where the
 * horse is by then sits in a state of its own, so that it is worked out on time.
 */
#include "visitors/guests/RiderStates.h"

#include "app/Game.h"
#include "core/states/WaitStates.h"
#include "core/utilities/Lists.h"
#include "engine/base/Log.h"
#include "presentation/effects/EffectsManager.h"
#include "visitors/agents/AnimationCommandBuffer.h"
#include "visitors/agents/MoveState.h"
#include "visitors/guests/GuestGenerator.h"
#include "visitors/guests/VisitStates.h"
#include "visitors/riders/MountBehaviour.h"
#include "visitors/riders/SimpleHorseController.h"
#include "visitors/riders/Stable.h"
#include "visitors/riders/StableBehaviour.h"
#include "world/cities/City.h"
#include "world/spots/AgentStates.h"

namespace Project {
namespace {

/// How long a rider sits on the standing horse, and how long the leap onto it takes.
constexpr float PauseInStall = 1;
constexpr float VanishSeconds = 0.6f;

// Works only once the generator has been initialized, as that is when it finds its behaviour.
const GuestGeneratorBehaviour& Roads() {
    return *Game::GuestGenerator().GuestGeneratorBehaviour();
}

// The guest must have had a stall, since the index is -1 otherwise. It may have been given up
// already, because the index stays.
const Handle<Stall>& StallOf(const Guest& guest) {
    return Game::Stable().StableBehaviour()->GetStallAtIndex(guest.StallIndex());
}

StatePtr ShowVanishing(AgentRef agent) {
    // The position is read when the action runs, not when the list is built, so the effect appears
    // where the agent then stands.
    return State<ActionState>([agent] { Game::EffectsManager().ShowVzhuh(agent->Transform()->Position()); });
}

} // namespace

void ArriveOnHorseState::PerformState(IStackStateMachine& machine) {
    if (!guest.OccupyStall()) {
        // The generator lets a rider in while a stall is free, but another may take it first: his ride has failed,
        // and he walks in as anyone would.
        Log::Error("Все стойла заняты, гость пойдет пешком");
        return machine.StateCompleted(*this);
    }
    const SceneObject& start = *Roads().horseSpawnTransform;
    const TemplateRef asset = RandomTypedElement(guest.GetEntity().Require<HorsesComponent>()->assets);
    loading = InstantiateAsync(asset, start.Position(), start.Rotation(), Game::City().GuestsRoot());
    // The hold keeps this state waiting until the horse has loaded. If nothing was loaded, the
    // state fails instead of completing.
    loading.AddTo(guest).Then([this, held = machine.Hold()](const Handle<SceneObject>& horseObject) {
        if (!horseObject) return held.Fail();
        RideIn(held.Machine(), *horseObject);
    });
}

void ArriveOnHorseState::RideIn(IStackStateMachine& machine, SceneObject& horseObject) {
    horseObject.SetActive(true);
    const auto horse = horseObject.Get<SimpleHorseController>();
    guest.MountBehaviour()->Mount(horse, true);
    horse->TransitionToGalloping();
    // Parking comes as a separate state because its path starts from where the gallop ends.
    machine.ReplaceState({
        FollowBezierPathState::OneTime(horse->pathAgent, Roads().RandomRiderEnterRoute()),
        State<ParkingToStallState>(guest, horse, StallOf(guest)),
    });
}

void ArriveOnHorseState::Cancel(IStackStateMachine& machine) {
    // Interrupting and completing on start end up here too, so each of them drops the horse and
    // fails the state. The stall isn't given up here but at the end of the visit.
    loading.Release();
    machine.StateFailed(*this);
}

ParkingToStallState::ParkingToStallState(AgentRef agent, Handle<SimpleHorseController> horse, Handle<Stall> stall)
    : agent(std::move(agent)), horse(std::move(horse)), stall(std::move(stall)) {}

void ParkingToStallState::Enter(IStackStateMachine& machine) {
    horse->TransitionToWalking();
    // The path and the rider are both read now, with the horse at the end of its gallop and the
    // rider still mounted.
    machine.ReplaceState({
        FollowBezierPathState::OneTime(horse->pathAgent, stall->ParkingPath(horse->Object().Position())),
        State<WaitTimerState>(PauseInStall),
        State<DismountState>(horse->Rider(), stall->mountDismountPosition),
        ShowVanishing(agent),
    });
}

void TakeHorseAndLeave::Enter(IStackStateMachine& machine) {
    const auto mount = guest.MountBehaviour();
    // Covers a guest who never had a stall as well as one whose horse didn't come.
    if (!guest.IsRider() || !mount->HasPrivateHorse()) {
        Log::Error("Гость нигде не припарковался, уйдет пешком");
        return machine.ReplaceState(State<ExitState>(guest));
    }
    // A rider who was turned away at the gates never left the stall.
    const auto walkBack = [this](const Handle<SceneObject>& point) -> StatePtr {
        // Null stands for a walk that is left out. For a guest still arriving all three are, and
        // the list begins with the vanishing.
        return guest.guestState == GuestState::Arriving ? nullptr : State<MoveState>(point, guest);
    };
    // The leap is played out in place: the animation runs for `VanishSeconds`, the effect covers
    // the change, and then the rider is on the horse. The pause lets him sit there before the
    // horse moves.
    machine.ReplaceState({
        walkBack(Roads().gymExit),
        walkBack(Roads().gymExitForSure),
        walkBack(StallOf(guest)->mountDismountPosition),
        State<SetAnimationsState>(guest.Animator(), AnimHashes::VzhuhState, -1.f),
        State<WaitState>(VanishSeconds),
        ShowVanishing(guest),
        State<ActionState>([mount] { mount->MountPrivateHorse(); }),
        State<WaitTimerState>(PauseInStall),
        State<DepartureFromStall>(guest),
    });
}

void DepartureFromStall::Enter(IStackStateMachine& machine) {
    // Only the reservation goes. `StallOf` below still finds the stall by its index.
    guest.FreeStall();
    const auto horse = guest.MountBehaviour()->PrivateHorse();
    horse->TransitionToWalking();
    // Drawn once and used twice: the walk out of the stall leads to the first point of this route,
    // and the gallop goes on from there. It is dereferenced, so the city needs at least one exit
    // route for riders.
    const auto exitRoute = Roads().RandomRiderExitRoute();
    machine.ReplaceState({
        FollowBezierPathState::OneTime(horse->pathAgent, StallOf(guest)->DeparturePath(exitRoute->PointAt(0))),
        State<ActionState>([horse] { horse->TransitionToGalloping(); }),
        FollowBezierPathState::OneTime(horse->pathAgent, exitRoute),
    });
}

} // namespace Project
