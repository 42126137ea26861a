/*
 * Supplies the steps with which one session is taken down and the next brought up. Closing swaps
 * itself for a fixed run of steps, each wrapped so that its failure doesn't hold up the rest.
 * Opening is a plain list: the caller's first steps, the shared controller steps, then the
 * caller's last ones. The version check can fail the flow it stands in, and the clock step takes
 * its time from analytics.
 */
#include "app/cycle/SessionSteps.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/analytics/GameAnalyticsController.h"
#include "app/cycle/GuardedFlow.h"
#include "app/scenarios/Tutorial.h"
#include "core/controllers/LifecycleStates.h"
#include "core/states/Progress.h"
#include "core/states/WaitStates.h"
#include "core/time/ServerTimeController.h"
#include "presentation/effects/EffectStates.h"
#include "presentation/ui/UiStates.h"
#include "world/cities/CityStates.h"
#include "world/realm/Realm.h"

namespace Project {

namespace {

StatePtr InitEach(std::vector<TypeAlias> types) {
    return State<InitMainControllersForEntityTypes>(true, std::move(types));
}

StatePtr InitAny(std::vector<TypeAlias> types) {
    return State<InitMainControllersForEntityTypes>(false, std::move(types));
}

// There may be no tutorial, as when a session is closed before its controllers came up.
void StopTutorial() {
    if (const auto tutorial = Game::FindTutorial()) tutorial->Stop();
}

} // namespace

void CloseSessionState::Enter(IStackStateMachine& machine) {
    // With no game state there is nothing to take down, so the flow goes straight on.
    if (!Game::FindGameState()) return machine.StateCompleted(*this);
    // Order matters: the loading screen gets two frames before the realm is unloaded under it, and
    // the game itself is disabled last, after the controllers.
    StateList steps{
        State<ActionState>(StopTutorial),
        State<HideUiState>(UiElementType::All),
        State<ShowUiElements>(UiElementType::Loading, SetLoadingState::ManualProgress()),
        State<WaitForFramesState>(2),
        State<UnloadCurrentRealmState>(),
        State<DisableAllControllersInDimension>(DimensionName::GameTemp),
        State<DisableAllControllersInDimension>(DimensionName::Realm1),
        State<DisableAllControllersInDimension>(DimensionName::General),
        State<TurnOffEffects>(),
        State<ActionState>(Game::Disable),
    };
    // A game that failed to come up may fail to go down as well, and must not stand in the way of the next.
    for (StatePtr& step : steps) step = State<BestEffortState>(step);
    machine.ReplaceState(std::move(steps));
}

void CheckVersion::Enter(IStackStateMachine& machine) {
    // With no value configured the minimum is -1, which every non-negative version meets. With a
    // minimum of 120, version 120 passes and 119 fails.
    const int minVersion = App::GameAnalyticsController().GetIntValue(RemoteConfig::MinVersionKey, -1);
    if (App::Version() >= minVersion) return machine.StateCompleted(*this);
    machine.StateFailed(*this, BrimbleError::Create(BrimbleErrors::ObsoleteVersion));
}

StatePtr UpdateServerTimestamp() {
    return State<ServerTimeController::UpdateServerTimestamp>(
        [] { return App::GameAnalyticsController().ServerTime(); });
}

// `before` is the caller's own copy, extended and handed back. Two steps before and one after give
// 2 + 8 + 1 = 11.
StateList AroundControllerSteps(StateList before, const StateList& after) {
    const StateList controllers{
        InitEach({TypeAlias::SessionController}),
        State<InitOrCreate>(TypeAlias::Tutorial),
        State<LoadCurrentRealmState>(),
        InitEach({TypeAlias::LocationArchetype, TypeAlias::City, TypeAlias::HeroesMechanic,
                  TypeAlias::AdventuresMechanic, TypeAlias::Stable, TypeAlias::FoodsTentMechanic}),
        InitAny({TypeAlias::Hero}),
        State<SetLoadingState>(0.85f),
        State<PrepareCurrentCityState>(),
        State<SetLoadingState>(0.95f),
    };
    before.insert(before.end(), controllers.begin(), controllers.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

} // namespace Project
