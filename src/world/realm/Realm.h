#pragma once

#include "core/controllers/MainController.h"
#include "core/states/StackState.h"
#include "world/locations/LocationType.h"
#include "world/realm/RealmComponents.h"

namespace Project {

class City;
class LocationArchetype;
class Stable;

/// The world of the game: a row of cities, one of them current, and what all of them share.
class Realm final : public MainController {
public:
    /// Finds the realm's cities, archetypes and mechanics, making them the first time. Its dimension becomes current.
    class LoadRealmState final : public InstantState {
    public:
        explicit LoadRealmState(std::shared_ptr<Realm> realm) : realm(std::move(realm)) {}
        void Enter(IStackStateMachine& machine) override;

    private:
        std::shared_ptr<Realm> realm;
    };

    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;
    void OnAfterCreated() override;

    Project::RealmType RealmType() const { return status->realmType; }
    RealmStatus Status() const { return status->realmStatus; }

    /// In the order in which they are played. Empty until the realm is loaded.
    const std::vector<std::shared_ptr<City>>& Cities() const { return cities; }
    int CurrentCityIndex() const { return citiesStatus->currentCityIndex; }
    void SetCurrentCityIndex(int index);
    /// Null until the realm is loaded.
    std::shared_ptr<City> CurrentCity() const { return CityAt(CurrentCityIndex()); }
    /// Null in the last city.
    std::shared_ptr<City> NextCity() const { return CityAt(CurrentCityIndex() + 1); }
    bool NextCityExists() const { return NextCity() != nullptr; }

    const std::vector<std::shared_ptr<LocationArchetype>>& LocationArchetypes() const { return locationArchetypes; }
    /// Null for a type that the realm doesn't have.
    std::shared_ptr<LocationArchetype> GetArchetype(LocationType locationType) const;

    // The mechanics are null until the realm is loaded.
    const std::shared_ptr<Project::Stable>& Stable() const { return stable; }

    void Unlock();
    void Unload();
    /// Moves to the next city, if there is one and the player can pay for it.
    void PurchaseAndRelocate();

private:
    std::shared_ptr<City> CityAt(int index) const;
    void CreateEntities();
    std::optional<BrimbleError> FindEntities();

    std::shared_ptr<RealmEntitiesComponent> realmEntities;
    std::shared_ptr<CitiesStatusComponent> citiesStatus;
    std::shared_ptr<RealmStatusComponent> status;
    std::vector<std::shared_ptr<City>> cities;
    std::vector<std::shared_ptr<LocationArchetype>> locationArchetypes;
    std::shared_ptr<Project::Stable> stable;
};

/// Loads the realm that the session is played in.
class LoadCurrentRealmState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Takes down the current city and then the realm. Their entities stay.
class UnloadCurrentRealmState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
