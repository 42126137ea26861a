/*
 * Brings horses onto the race track and keeps them running. `Load` starts one state machine for
 * each roaming; it loads a random horse, then swaps the loading state for a brain that sends the
 * horse along its paths with rests between. The machines and the loaded horses sit in two lists
 * that are filled by `Load` and emptied together by `ReleaseHorses`. The machines have to be
 * stopped before the horse list is emptied, as a cancelled load still reaches into it.
 */
#include "world/locations/RacingDecorStateBehaviour.h"

#include "app/Game.h"
#include "core/states/SequenceSSM.h"
#include "core/states/WaitStates.h"
#include "core/utilities/Lists.h"
#include "engine/content/Fields.h"
#include "engine/navigation/SplinePath.h"
#include "visitors/riders/BezierPathAgent.h"
#include "visitors/riders/SimpleHorseController.h"
#include "world/cities/City.h"

namespace Project {

/// Stays under each run and each rest, and so picks the next path whenever they are over.
class RacingDecorStateBehaviour::HorseBrain final : public InstantState {
public:
    HorseBrain(Handle<RacingDecorStateBehaviour> decor, std::size_t index, Handle<SimpleHorseController> horse)
        : decor(std::move(decor)), index(index), horse(std::move(horse)) {}

    void Enter(IStackStateMachine& machine) override {
        const auto& paths = decor->roamings[index].paths;
        // With no paths the horse just stays where it was put. This also keeps the remainder below
        // from dividing by zero.
        if (paths.empty()) return machine.StateCompleted(*this);
        // The paths are taken in order and start over: with three, the runs use 0, 1, 2, 0 and so
        // on. The length of the rest is drawn anew each time.
        machine.PushStates({
            FollowBezierPathState::OneTime(horse->pathAgent, paths[runs++ % paths.size()], /*freezeZAxis*/ false),
            State<WaitState>(Chance().Range(decor->minIdle, decor->maxIdle)),
        });
    }

private:
    Handle<RacingDecorStateBehaviour> decor;
    std::size_t index;
    Handle<SimpleHorseController> horse;
    std::size_t runs = 0;
};

/// Brings in the horse of one roaming.
class RacingDecorStateBehaviour::LoadAndRunState final : public InterruptibleState {
public:
    LoadAndRunState(Handle<RacingDecorStateBehaviour> decor, std::size_t index)
        : decor(std::move(decor)), index(index) {}

private:
    void PerformState(IStackStateMachine& machine) override {
        const SceneObject& place = decor->Object();
        // The loading is kept in the decor's list, not in this state, so that the horse can still
        // be released after the brain has taken over.
        decor->horses[index] = InstantiateAsync(RandomElement(decor->assets), place.Position(), place.Rotation(),
                                                Game::City().GuestsRoot());
        // The horse arrives after this method has returned, so the callback holds on to the
        // machine to fail or replace the state then.
        decor->horses[index].Then([this, held = machine.Hold()](const Handle<SceneObject>& loaded) {
            if (!loaded) return held.Fail();
            loaded->SetActive(true);
            const auto horse = loaded->Get<SimpleHorseController>();
            horse->TransitionToWalking();
            held.Machine().ReplaceState(State<HorseBrain>(decor, index, horse));
        });
    }

    // Reached when `ReleaseHorses` interrupts a machine whose horse is still loading.
    void Cancel(IStackStateMachine& machine) override {
        decor->horses[index].Release();
        machine.StateFailed(*this);
    }

    // Loading is asynchronous and can't be finished within a call, so this state can be cancelled
    // but not hurried to its end.
    void InterruptAndComplete(IStackStateMachine&) override { throw std::logic_error("A horse can't load at once"); }
    void CompleteOnStart(IStackStateMachine& machine) override { InterruptAndComplete(machine); }

    Handle<RacingDecorStateBehaviour> decor;
    std::size_t index;
};

void SplineRoaming::Describe(Fields& fields) {
    fields("paths", paths);
}

void RacingDecorStateBehaviour::Describe(Fields& fields) {
    fields("roamings", roamings);
    fields("assets", assets);
    fields.Optional("minIdle", minIdle);
    fields.Optional("maxIdle", maxIdle);
}

// Releasing first lets this be called again without doubling the horses. The list gets its full
// size before any machine starts, since each loading state writes to its own index in it.
void RacingDecorStateBehaviour::Load() {
    ReleaseHorses();
    horses.resize(roamings.size());
    for (std::size_t i = 0; i < roamings.size(); ++i) {
        ssms.push_back(SequenceSSM::CreateAndRun({State<LoadAndRunState>(this, i)}));
    }
}

void RacingDecorStateBehaviour::Unload() {
    ReleaseHorses();
    DecorStateBehaviour::Unload();
}

void RacingDecorStateBehaviour::ReleaseHorses() {
    // The machines go first, while `horses` is still full, because `Cancel` looks up its entry
    // there. Each list is emptied before it is walked, so a repeated call finds nothing left to
    // do.
    for (const auto& machine : std::exchange(ssms, {})) machine->Interrupt(Interruption::Cancel);
    for (const auto& horse : std::exchange(horses, {})) horse.Release();
}

void SplinePathEndsSetter::Describe(Fields& fields) {
    fields("start", start);
    fields("finish", finish);
}

// Only the two end points move; those between keep their places. The targets' positions are turned
// into this object's local space, in which the path stores its points. A path with fewer than two
// points has no separate ends and is left alone.
void SplinePathEndsSetter::SetStartFinish() const {
    const auto path = Object().Get<SplinePath>();
    std::vector<Vec3> points = path->LocalPoints();
    if (points.size() < 2) return;
    points.front() = Object().ToLocal(start->Position());
    points.back() = Object().ToLocal(finish->Position());
    path->SetLocalPoints(std::move(points), path->IsClosed());
}

} // namespace Project
