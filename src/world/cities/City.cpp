/*
 * Runs one city from the loading of its scene to its unloading. LoadCityState asks for the scene
 * asynchronously, and when it arrives OnSceneLoaded links it, creates the entities and then brings
 * up the controllers that work on them. The saved everLoaded flag separates the first visit, which
 * also creates scenarios and locations, from later ones. Enable and the two factor getters use
 * their controllers without a null check, so they must come after the load, whereas Unload copes
 * with a load that never finished.
 */
#include "world/cities/City.h"

#include "app/Game.h"
#include "app/scenarios/ScenarioComponents.h"
#include "app/session/NewGame.h"
#include "core/entities/Dimension.h"
#include "visitors/agents/MovementSystem.h"
#include "world/cities/CityBehaviour.h"
#include "world/cities/IncomeController.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationComponents.h"
#include "world/money/MoneyController.h"
#include "world/promotions/FastTrainingsPromotion.h"
#include "world/realm/Realm.h"

namespace Project {

void City::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    type = entity->Require<CityTypeComponent>();
    // A city with no saved status starts with the defaults, None and never loaded. The type and
    // the settings have to come from its blueprint.
    status = entity->GetOrAdd<CityStatusComponent>();
    settings = entity->Require<CitySettingsComponent>();
}

void City::PrimeInitialization() {
    // The Project:: prefix is needed because inside City the bare name means the accessor.
    moneyController = entity->GetOrCreateController<Project::MoneyController>();
}

const Reactive<float>& City::IncomeFactor() const {
    return incomeController->IncomeFactor;
}

const Reactive<float>& City::KFactor() const {
    return incomeController->KFactor;
}

void City::Enable() {
    locationsController->Enable();
}

void City::Unload() {
    if (locationsController) locationsController->Unload();
    if (incomeController) incomeController->Unload();
    if (fastTrainings) fastTrainings->Unload();
    DisableGameObject();
    // The scene may still be on its way.
    scene.Release();
}

void City::LoadCityState::Enter(IStackStateMachine& machine) {
    City& city = Game::City();
    city.scene = InstantiateAsync(city.settings->cityAsset, Game::Realm().GameObject()).AddTo(city);
    // The held machine carries the wait: it either fails on a missing root or goes on to
    // OnSceneLoaded as a state of its own.
    city.scene.Then([&city, held = machine.Hold()](const Handle<SceneObject>& root) {
        if (!root) return held.Fail(BrimbleError::Message("The scene of " + city.ToString() + " did not load"));
        held.Machine().ReplaceState(State<ActionState>([&city, root] { city.OnSceneLoaded(root); }));
    });
}

void City::OnSceneLoaded(const Handle<SceneObject>& root) {
    entity->LinkGameObject(root);
    cityBehaviour = root->GetInChildren<Project::CityBehaviour>();
    movementSystem = root->GetInChildren<Project::MovementSystem>();

    CreateEntities();
    // CreateEntities must run before this, while the flag still tells whether the visit is the
    // first. The flag is set only after all creation has succeeded.
    if (!status->everLoaded) {
        CreateScenarios();
        CreateLocations();
        status->everLoaded = true;
    }

    locationsController = entity->GetOrInitController<Project::LocationsController>();
    locationsController->Load();
    fastTrainings = entity->GetOrInitController<Project::FastTrainingsPromotion>();
    // Takes the locations controller, which therefore has to be made first.
    fastTrainings->Load(locationsController);
    incomeController = entity->GetOrInitController<Project::IncomeController>();
    incomeController->Load();
    SetCityStatus(Project::CityStatus::Active);
}

void City::CreateEntities() {
    // Only a damaged save gets here with facilities, and it would go on with two of each.
    if (!status->everLoaded && entity->GetDimension().FirstEntityOfType(TypeAlias::LockersRoom)) {
        throw std::runtime_error(ToString() + " was never loaded, yet the realm has a city's facilities");
    }
    for (const auto& info : entity->Require<EntitiesComponent>()->entityCreationInfos) {
        // After the first time, the saved dimensions have theirs already.
        if (status->everLoaded && info.dimensionName != DimensionName::GameTemp) continue;
        DimensionsUtility::GetDimension(info.dimensionName).CreateEntity(info.config.id);
    }
}

void City::CreateScenarios() {
    const auto scenarios = entity->Get<ScenariosComponent>();
    if (!scenarios) return;
    for (const auto& scenario : scenarios->scenarios) entity->GetDimension().CreateEntity(scenario.id);
}

void City::CreateLocations() {
    // Each row names the location to create and then goes with it as that location's own
    // availability.
    for (const auto& row : entity->Require<LocationsAvailabilityComponent>()->locationAvailabilities) {
        entity->GetDimension().CreateEntity(row.locationInstance.id)->Add<LocationAvailabilityComponent>(row);
    }
}

} // namespace Project
