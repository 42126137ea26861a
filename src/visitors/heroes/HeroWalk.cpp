// A hero's way from the tent to its trainings and back. It is only for show: the timer alone gives the point.

#include "app/Game.h"
#include "core/states/SequenceSSM.h"
#include "core/states/WaitStates.h"
#include "engine/animation/Animator.h"
#include "visitors/agents/MoveState.h"
#include "visitors/agents/MoveToTargetBehaviour.h"
#include "visitors/equipment/EquipmentController.h"
#include "visitors/heroes/Hero.h"
#include "visitors/heroes/HeroTent.h"
#include "visitors/riders/MountBehaviour.h"
#include "world/cities/City.h"
#include "world/cities/CityBehaviour.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationBehaviour.h"
#include "world/locations/LocationInstance.h"

namespace Project {
namespace {

constexpr float SecondsBetweenTries = 5;

Handle<SceneObject> Home() {
    return Game::City().CityBehaviour()->heroesSpawnPosition;
}

} // namespace

class Hero::LoadBodyState final : public InterruptibleState {
public:
    explicit LoadBodyState(Hero& hero) : hero(hero) {}

private:
    // A body outlives the walk it was loaded for, so a later walk gets past this state at once.
    // Otherwise the machine is held until loading ends, and goes on only when TakeBody has filled
    // the handles, such as mover, that a walking agent offers.
    void PerformState(IStackStateMachine& machine) override {
        if (hero.Transform()) return machine.StateCompleted(*this);
        hero.body = InstantiateAsync(hero.bodyAsset, Home()->Position(), Quat(1, 0, 0, 0), Game::City().GuestsRoot());
        hero.body.AddTo(hero).Then([this, held = machine.Hold()](const Handle<SceneObject>& object) {
            if (!object) return held.Fail();
            hero.TakeBody(*object);
            held.Complete();
        });
    }

    void Cancel(IStackStateMachine& machine) override {
        // Given up along with the state, so that the next walk doesn't find a body that TakeBody
        // has not set up.
        hero.body.Release();
        machine.StateFailed(*this);
    }

    // There is no walk without a body.
    void InterruptAndComplete(IStackStateMachine& machine) override { Cancel(machine); }
    void CompleteOnStart(IStackStateMachine& machine) override { Cancel(machine); }

    Hero& hero;
};

/// Takes the hero to each location in its queue, waiting where there is no room.
class Hero::HeroBrain final : public InstantState {
public:
    explicit HeroBrain(Hero& hero) : hero(hero) {}

    // Deals with the front of the queue alone. Pushed states run above this one, which is then
    // entered again, until the queue is empty.
    void Enter(IStackStateMachine& machine) override {
        auto& queue = hero.trainingLocations;
        if (queue.empty()) return machine.StateCompleted(*this);

        const auto location = Game::City().LocationsController()->GetLocationInstance(queue.front());
        if (!location || location->Status() != LocationAvailabilityStatus::AlreadyOpened) {
            // The brain ends here even if more locations are queued. They are not lost: after the
            // way home OnHeroAtHomeState finds them and starts a new brain.
            queue.pop_front();
            machine.StateCompleted(*this);
        } else if (location->CanAccomodateGuest(hero)) {
            queue.pop_front();
            machine.PushState(location->AccommodateGuest(hero));
        } else {
            // The location stays at the front, so the same one is tried again after the walk to
            // its waiting place and five seconds more.
            machine.PushStates({
                State<MoveState>(location->LocationBehaviour()->heroWaitingPosition, hero),
                State<WaitTimerState>(SecondsBetweenTries),
            });
        }
    }

private:
    Hero& hero;
};

/// Sends the hero out again, or ends the walk.
class Hero::OnHeroAtHomeState final : public InstantState {
public:
    explicit OnHeroAtHomeState(Hero& hero) : hero(hero) {}

    void Enter(IStackStateMachine& machine) override {
        if (hero.trainingLocations.empty()) {
            hero.ReturnToTent();
            return machine.StateCompleted(*this);
        }
        hero.LeaveTent();
        // A list that ends in this same state makes a loop, which an empty queue stops. A training
        // begun while the hero walks home is thus picked up on arrival.
        machine.ReplaceState({
            State<HeroBrain>(hero),
            State<MoveState>(Home(), hero),
            State<OnHeroAtHomeState>(hero),
        });
    }

private:
    Hero& hero;
};

bool Hero::IsWalking() const {
    return stateMachine && !stateMachine->IsFinished();
}

void Hero::Visit(LocationType location) {
    trainingLocations.push_back(location);
    // A running machine reads the same queue and will come to the new entry, so a second one is
    // not started.
    if (IsWalking()) return;
    stateMachine = SequenceSSM::CreateAndRun({State<LoadBodyState>(*this), State<OnHeroAtHomeState>(*this)});
}

// The queue is emptied first, so that nothing is left to send the hero out. ReturnToTent is called
// here because an interrupted walk doesn't reach OnHeroAtHomeState, and the tent would go on
// counting this hero as out. A second call finds nothing left to do.
void Hero::StopWalking() {
    trainingLocations.clear();
    if (IsWalking()) stateMachine->Interrupt(Interruption::Cancel);
    stateMachine = nullptr;
    ReturnToTent();
}

void Hero::TakeBody(SceneObject& object) {
    entity->LinkGameObject(&object);
    mover = object.Get<Project::MoveToTargetBehaviour>();
    // The object may still be inactive, as it is switched on only at the end.
    animator = object.GetInChildren<Engine::Animator>(Inactive::Include);
    equipment = object.Get<Project::EquipmentController>();
    mover->NavMeshAgent()->SetEnabled(true);
    object.SetActive(true);
}

void Hero::LeaveTent() {
    // A hero who goes out again straight from home has not returned to the tent, and must not be
    // counted twice.
    if (tent) return;
    tent = Game::City().GameObject()->GetInChildren<Project::HeroBehaviour>();
    if (tent) tent->OnLeaveTent();
}

void Hero::ReturnToTent() {
    if (const auto left = std::exchange(tent, nullptr)) left->OnReturnToTent();
}

Handle<MountBehaviour> Hero::MountBehaviour() const {
    // Looked up on first use and then kept; null as long as there is no body.
    if (!mountBehaviour && Transform()) mountBehaviour = Transform()->Get<Project::MountBehaviour>();
    return mountBehaviour;
}

} // namespace Project
