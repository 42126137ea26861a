#pragma once

#include "core/controllers/MainController.h"
#include "core/states/StackState.h"
#include "engine/content/Loading.h"
#include "engine/reactive/Reactive.h"
#include "world/cities/CityComponents.h"
#include "world/cities/Facility.h"

namespace Project {

class CityBehaviour;
class FastTrainingsPromotion;
class IncomeController;
class LocationsController;
class MoneyController;
class MovementSystem;

/// One stage of the realm, with a scene, a wallet and facilities of its own. Only the current one is loaded.
class City final : public MainController, public IMechanic {
public:
    /// Brings in the current city's scene and makes the entities that live in it.
    class LoadCityState final : public InstantState {
    public:
        void Enter(IStackStateMachine& machine) override;
    };

    void SetEntity(const EntityPtr& value) override;

    Project::CityType CityType() const { return type->cityType; }
    int CityNumber() const { return static_cast<int>(CityType()); }
    Project::CityStatus CityStatus() const { return status->cityStatus; }
    void SetCityStatus(Project::CityStatus value) { status->cityStatus = value; }
    bool EverLoaded() const { return status->everLoaded; }
    const CitySettingsComponent& Settings() const { return *settings; }

    /// Null until the city is initialized.
    const std::shared_ptr<Project::MoneyController>& MoneyController() const { return moneyController; }

    // These are null until the city is first loaded in this session.
    const std::shared_ptr<Project::LocationsController>& LocationsController() const { return locationsController; }
    const std::shared_ptr<Project::IncomeController>& IncomeController() const { return incomeController; }
    const std::shared_ptr<Project::FastTrainingsPromotion>& FastTrainingsPromotion() const { return fastTrainings; }

    // These need a loaded city.
    const Reactive<float>& IncomeFactor() const;
    const Reactive<float>& KFactor() const;
    const Handle<Project::CityBehaviour>& CityBehaviour() const { return cityBehaviour; }
    const Handle<Project::MovementSystem>& MovementSystem() const { return movementSystem; }
    /// The parent of guests, horses and pets.
    Handle<SceneObject> GuestsRoot() const { return GameObject(); }

    void Enable();
    void Complete() { SetCityStatus(Project::CityStatus::Completed); }
    void Unload();

private:
    void PrimeInitialization() override;
    void ProceedGameObjectDisabling(const Handle<SceneObject>&) override { scene.Release(); }

    void OnSceneLoaded(const Handle<SceneObject>& root);
    void CreateEntities();
    void CreateScenarios();
    void CreateLocations();

    std::shared_ptr<CityTypeComponent> type;
    std::shared_ptr<CityStatusComponent> status;
    std::shared_ptr<CitySettingsComponent> settings;
    std::shared_ptr<Project::MoneyController> moneyController;
    std::shared_ptr<Project::LocationsController> locationsController;
    std::shared_ptr<Project::IncomeController> incomeController;
    std::shared_ptr<Project::FastTrainingsPromotion> fastTrainings;
    InstanceLoading scene;
    Handle<Project::CityBehaviour> cityBehaviour;
    Handle<Project::MovementSystem> movementSystem;
};

} // namespace Project
