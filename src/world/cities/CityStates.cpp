/*
 * Brings the current city up and takes it down as lists of states run by a stack machine.
 * Preparing goes from the scene to the controllers, then to the navigation mesh, camera and time,
 * and finally to the mechanics and the guests. Unloading stops time, warns the controllers,
 * disables them and releases the scene last. The small functions for unloading look things up with
 * Find and test for null, because the city may be only partly up, while the states for preparing
 * use the Game accessors directly.
 */
#include "world/cities/CityStates.h"

#include <ranges>

#include "app/Game.h"
#include "app/scenarios/Tutorial.h"
#include "app/session/SessionController.h"
#include "core/controllers/LifecycleStates.h"
#include "core/entities/Dimension.h"
#include "core/links/SceneObjectLinks.h"
#include "core/states/WaitStates.h"
#include "core/time/TimeSystem.h"
#include "engine/navigation/NavMesh.h"
#include "presentation/camera/CameraStates.h"
#include "visitors/adventures/AdventuresMechanic.h"
#include "visitors/guests/GuestGenerator.h"
#include "visitors/heroes/HeroesMechanic.h"
#include "visitors/riders/Stable.h"
#include "world/cities/City.h"
#include "world/pets/Pets.h"
#include "world/promotions/GalleyWithGladiators.h"
#include "world/promotions/Patron.h"
#include "world/quests/QuestsController.h"
#include "world/tents/FoodsTentMechanic.h"
#include "world/vip/VipCampaign.h"

namespace Project {
namespace {

using Aliases = std::vector<TypeAlias>;

/// Warns a dimension's controllers, the newest first, that the city is about to go.
class PreUnloadCityState final : public InstantState {
public:
    explicit PreUnloadCityState(DimensionName dimensionName) : dimensionName(dimensionName) {}

    void Enter(IStackStateMachine& machine) override {
        if (const Dimension* dimension = DimensionsUtility::FindDimension(dimensionName)) {
            // The loop walks a local copy of the list, so a listener that adds or removes
            // controllers does not disturb it.
            const auto controllers = dimension->GetAllMainControllers();
            for (const auto& controller : controllers | std::views::reverse) {
                // Controllers that do not implement IPrepareToCityUnload are passed over.
                if (auto* listener = dynamic_cast<IPrepareToCityUnload*>(controller.get())) listener->OnPreCityUnload();
            }
        }
        // Completes even when the dimension does not exist, so that the rest of the unloading goes
        // on.
        machine.StateCompleted(*this);
    }

private:
    DimensionName dimensionName;
};

/// Builds the navigation mesh behind the loading screen, rather than at the first guest's first step.
class GenerateNavMeshState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override {
        Use<NavMesh>().Build();
        machine.StateCompleted(*this);
    }
};

// Runs after the InitAll states, which initialize several of the controllers used here, and after
// City::LoadCityState, without which City::Enable would find no locations controller.
class EnableMechanicState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override {
        Game::City().Enable();
        Game::FoodsTentMechanic().Enable();
        Game::PatronMechanicController().Enable();
        Game::GalleyWithGladiators().Enable();
        Game::LambMechanic().Enable();
        Game::DoggoMechanic().Enable();
        Game::Tutorial().Enable();
        Game::QuestsController().Enable();
        Game::HeroesMechanic().Enable();
        Game::AdventuresMechanic().Enable();
        Game::Stable().Enable();
        machine.StateCompleted(*this);
    }
};

// The dimension is looked up while the list of states is being built, not when this state's turn
// comes. One created by an earlier state in the same list would not be seen here.
StatePtr InitAll(DimensionName dimension, Aliases types) {
    return State<InitMainControllersForEntityTypes>(DimensionsUtility::FindDimension(dimension), /*strict*/ true,
                                                    std::move(types));
}

// Not strict, unlike InitAll: a city without a ScenariosComponent creates no scenarios at all.
StatePtr InitScenarios(DimensionName dimension) {
    return State<InitMainControllersForEntityTypes>(DimensionsUtility::FindDimension(dimension), /*strict*/ false,
                                                    Aliases{TypeAlias::Scenario});
}

StatePtr DisableAll(DimensionName dimension, bool destroyEntities, Aliases types) {
    return State<DisableMainControllersForEntityTypes>(DimensionsUtility::FindDimension(dimension), destroyEntities,
                                                       std::move(types));
}

// Used on the way up as well as on the way down, so neither a new city nor an unloaded one keeps
// the tutorial's earlier state.
void ResetTutorial() {
    if (const auto tutorial = Game::FindTutorial()) tutorial->Reset();
}

void PauseTime() {
    if (const auto time = Game::FindTimeSystem()) time->PauseTime();
}

void TellVipCampaign() {
    // The session can exist without a campaign, so both are tested.
    if (const auto session = Game::FindSessionController(); session && session->VipCampaign()) {
        session->VipCampaign()->OnCityUnload();
    }
}

void UnloadCity() {
    if (const auto city = Game::FindCity()) city->Unload();
}

} // namespace

// The order matters. The scene comes first because loading it creates the entities that the
// InitAll states look for. Links are refreshed two frames later and before any controller is
// initialized. The facilities of Realm1 precede the generator and mechanics of GameTemp. Guests
// start last, when the mesh is built, time runs and the mechanics are enabled.
void PrepareCurrentCityState::Enter(IStackStateMachine& machine) {
    machine.ReplaceState({
        State<ActionState>([] {}),
        State<ActionState>(ResetTutorial),
        State<City::LoadCityState>(),
        State<WaitForFramesState>(2),
        State<RefreshSceneObjectLinksState>(),
        InitAll(DimensionName::Realm1, {TypeAlias::Marketing, TypeAlias::LockersRoom, TypeAlias::EntranceZone,
                                        TypeAlias::Entrance, TypeAlias::QuestsController, TypeAlias::LocationInstance}),
        InitScenarios(DimensionName::Realm1),
        InitAll(DimensionName::GameTemp,
                {TypeAlias::GuestGenerator, TypeAlias::GalleyWithGladiators, TypeAlias::PatronMechanicController,
                 TypeAlias::LambMechanic, TypeAlias::DoggoMechanic}),
        InitScenarios(DimensionName::GameTemp),
        State<GenerateNavMeshState>(),
        State<PrepareCameraState>(),
        State<ActionState>([] { Game::TimeSystem().RunTime(); }),
        State<EnableMechanicState>(),
        State<ActionState>([] { Game::GuestGenerator().StartGenerator(); }),
    });
}

// Both dimensions hear the warning before anything is disabled, so listeners still find the other
// controllers in place. GameTemp is then taken down before Realm1, the reverse of preparing.
// City::Unload comes last because it releases the scene.
void UnloadCurrentCityState::Enter(IStackStateMachine& machine) {
    machine.ReplaceState({
        State<ActionState>(PauseTime),
        State<ActionState>(ResetTutorial),
        State<ActionState>(TellVipCampaign),
        State<PreUnloadCityState>(DimensionName::GameTemp),
        State<PreUnloadCityState>(DimensionName::Realm1),
        DisableAll(DimensionName::GameTemp, /*destroyEntities*/ true, {TypeAlias::Guest}),
        DisableAll(
            DimensionName::GameTemp, destroyEntities,
            {TypeAlias::Scenario, TypeAlias::GuestGenerator, TypeAlias::GalleyWithGladiators, TypeAlias::PatronAgent,
             TypeAlias::PatronMechanicController, TypeAlias::LambMechanic, TypeAlias::DoggoMechanic}),
        DisableAll(DimensionName::Realm1, destroyEntities,
                   {TypeAlias::Scenario, TypeAlias::Marketing, TypeAlias::Parking, TypeAlias::Entrance,
                    TypeAlias::EntranceZone, TypeAlias::LockersRoom, TypeAlias::LocationInstance,
                    TypeAlias::QuestsController}),
        State<ActionState>(UnloadCity),
    });
}

// Acts on whichever city is current, so it has to run before the realm moves on to the next. It
// changes the status alone and unloads nothing.
void CompleteCurrentCityState::Enter(IStackStateMachine& machine) {
    Game::City().Complete();
    machine.StateCompleted(*this);
}

} // namespace Project
