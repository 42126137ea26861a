/*
 * Runs the move from one city to the next as a single list of states. The old city is taken down
 * and completed, the realm's index is advanced, and the new city is prepared behind loading
 * screens. The steps find their city through Game and the realm's current index, so their position
 * before or after the switch decides which city they act on. An error from the list goes to
 * OnRelocationEnded, which reports it and continues the game cycle.
 */
#include "world/realm/Relocation.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/analytics/AppEvents.h"
#include "app/analytics/WorldEvents.h"
#include "app/cycle/GameCycleController.h"
#include "app/cycle/GuardedFlow.h"
#include "app/input/InputStates.h"
#include "app/session/GameState.h"
#include "app/session/SessionState.h"
#include "core/controllers/ECF.h"
#include "core/states/WaitStates.h"
#include "presentation/effects/EffectStates.h"
#include "presentation/ui/UIElement.h"
#include "presentation/ui/UiManager.h"
#include "presentation/ui/UiStates.h"
#include "visitors/guests/GuestGenerator.h"
#include "world/cities/City.h"
#include "world/cities/CityStates.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

/// Plays the farewell of the city that is being left, if it has one.
class LaunchRelocationScenario final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override {
        const BlueprintRef& blueprint = Game::City().Settings().relocationScenario;
        const auto scenario =
            blueprint ? ECF::CreateWithEntityBuilder(blueprint.id, Game::GameState().Temp()) : nullptr;
        if (!scenario) return machine.StateCompleted(*this);

        // This state doesn't complete itself when a scenario runs. The held machine moves on when
        // the scenario is about to be destroyed, and then waits three more frames before the next
        // step.
        scenario->OnPreDestroy().Subscribe(
            [held = machine.Hold()] { held.Machine().ReplaceState(State<WaitForFramesState>(3)); });
        // Initialized after subscribing, so a scenario that ends during its own initialization
        // still lets the machine go on.
        scenario->Initialize();
    }
};

// Both checks come before the first change, so a refused switch leaves the index and the statuses
// as they were. From index 0, the city at index 1 must be Locked; then the index becomes 1 and
// that city Active.
class SwitchRealmToNextCityState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override {
        Realm& realm = Game::Realm();
        const auto next = realm.NextCity();
        if (!next) {
            return Fail(machine, fmt::format("Город {} уже последний в {}", Game::City().ToString(), realm.ToString()));
        }
        if (next->CityStatus() != CityStatus::Locked) {
            return Fail(machine, fmt::format("{} в состоянии {}", next->ToString(), EnumName(next->CityStatus())));
        }
        realm.SetCurrentCityIndex(realm.CurrentCityIndex() + 1);
        // Uses the city fetched before the index moved; asking NextCity again here would give the
        // one after it.
        next->SetCityStatus(CityStatus::Active);
        machine.StateCompleted(*this);
    }

private:
    void Fail(IStackStateMachine& machine, std::string message) const {
        machine.StateFailed(*this, BrimbleError::Message(std::move(message)));
    }
};

class WaitTillRelocationLoadingCouldBeHiddenState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override {
        const auto curtain =
            UiManager::Instance()->GetActiveUiElement(UiElementType::RelocationLoading).As<IRelocationCurtain>();
        // Without a curtain on screen there is nothing to wait for, and the relocation goes on at
        // once.
        if (!curtain) return machine.StateCompleted(*this);
        machine.ReplaceState(State<WaitTillObservableState<bool>>(curtain->CanBeHidden, true,
                                                                  [curtain] { return curtain->CanBeHidden.Value(); }));
    }
};

// Called with no error after a successful run. Otherwise the error's code is replaced, so a
// failure in whichever step is reported as a relocation error.
void OnRelocationEnded(std::optional<BrimbleError> error) {
    if (!error) return;
    error->code = BrimbleErrors::Relocation;
    SendErrorEventHandler(std::move(*error)).AutoLog();
    App::GameCycleController().Continue();
}

} // namespace

void RunRelocation() {
    // Unloading and completing act on the old city and must stay before the switch; preparing and
    // guest generation need the new one. Saving is forbidden from the first step until the new
    // city is in view, so no half-moved state is saved.
    StateList steps{
        State<ForbidSave>(),
        State<DisableInputState>(),
        State<SendAutoEvent<RelocationEvent>>(),
        State<SetSessionState>(SessionState::Relocation),
        State<LaunchRelocationScenario>(),
        State<HideUiState>(UiElementType::All),
        State<ShowUiElements>(UiElementType::Loading),
        State<UnloadCurrentCityState>(/*destroyEntities*/ true),
        State<CompleteCurrentCityState>(),
        State<TurnOffEffects>(),
        State<SwitchRealmToNextCityState>(),
        State<PrepareCurrentCityState>(),
        State<GenerateGymGuests>(),
        State<ShowUiElements>(UiElementType::GameView),
        State<HideUiState>(UiElementType::Loading),
        State<ShowUiElements>(UiElementType::RelocationLoading),
        State<WaitTillRelocationLoadingCouldBeHiddenState>(),
        State<HideUiState>(UiElementType::RelocationLoading),
        State<EnableInputState>(),
        State<AllowSave>(),
        State<SetSessionState>(SessionState::InGame),
    };
    RunGuarded(std::move(steps), OnRelocationEnded);
}

} // namespace Project
