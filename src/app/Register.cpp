/*
 * Gathers the application layer's types into the one `Types` table that the caller passes in.
 * Types from start-up, sessions and saves are listed here, while the other areas bring a register
 * function of their own. A type goes in either through `RegisterAliases` or through `Types::Add`.
 */
#include "app/Register.h"

#include "app/RegisterServices.h"
#include "app/addressables/Register.h"
#include "app/cycle/GameCycleController.h"
#include "app/cycle/SaveGameHideHandler.h"
#include "app/input/Register.h"
#include "app/localization/Register.h"
#include "app/saves/AllSavesController.h"
#include "app/saves/Patches.h"
#include "app/saves/SaveController.h"
#include "app/scenarios/Register.h"
#include "app/scene/SceneController.h"
#include "app/session/GameState.h"
#include "app/session/NewGame.h"
#include "app/session/SessionController.h"
#include "app/startup/AppConfig.h"
#include "app/startup/AppInitializer.h"
#include "app/startup/ApplicationState.h"
#include "core/serialization/RegisterAliases.h"

namespace Project {

namespace {

// The first list goes through `RegisterAliases` and the second through `Add`, so a new start-up
// type has to be put in the right one.
void RegisterStartUp(Types& types) {
    RegisterAliases<ApplicationState, UserDataController, SceneController, SceneInfo, SceneComponent, SessionScenes>(
        types);
    types.Add<AppInitializer, EngineAppCallbackHandler, AppConfig, DefaultSceneProcessor>();
}

// Save patches are registered along with the sessions, because no separate call in `RegisterApp`
// covers them.
void RegisterSessions(Types& types) {
    RegisterAliases<GameState, GameCycleController, GameCycleComponent, SessionController, SessionStateComponent,
                    EntitiesComponent, AllSavesController, SaveController, SaveInfoComponent>(types);
    types.Add<GameConfigs, SaveGameHideHandler>();
    RegisterPatches(types);
}

} // namespace

// A new area with its own register function must be added here, as this is where the areas are
// joined.
void RegisterApp(Engine::Types& types) {
    RegisterStartUp(types);
    RegisterSessions(types);
    RegisterAddressables(types);
    RegisterAppServices(types);
    RegisterInput(types);
    RegisterLocalization(types);
    RegisterScenarios(types);
}

} // namespace Project
