/*
 * Holds a realm's cities and shared mechanics and takes the realm through loading, relocation and
 * unloading. LoadRealmState creates the entities on the first load only, and then on each load
 * gathers them from the dimension into sorted lists. The saved status tells the two cases apart,
 * while the lists are rebuilt each time. The two states at the end load or unload whichever realm
 * is current when they are entered.
 */
#include "world/realm/Realm.h"

#include "app/Game.h"
#include "app/session/SessionController.h"
#include "core/controllers/ECF.h"
#include "core/entities/Dimension.h"
#include "engine/base/Log.h"
#include "visitors/riders/Stable.h"
#include "world/cities/City.h"
#include "world/cities/CityStates.h"
#include "world/locations/LocationArchetype.h"
#include "world/money/MoneyController.h"
#include "world/realm/Relocation.h"

namespace Project {
namespace {

BrimbleError Missing(TypeAlias type, const Dimension& dimension) {
    return BrimbleError::Create(BrimbleErrors::NoEntityWithType,
                                fmt::format("{}, {}", EnumName(type), EnumName(dimension.Name())));
}

} // namespace

void Realm::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    realmEntities = entity->Require<RealmEntitiesComponent>();
    citiesStatus = entity->GetOrAdd<CitiesStatusComponent>();
    status = entity->GetOrAdd<RealmStatusComponent>();
}

void Realm::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void Realm::OnAfterCreated() {
    // A new realm has no entities yet, and `everLoaded` being false is what makes the first load
    // create them.
    status->realmStatus = RealmStatus::Locked;
    status->everLoaded = false;
}

void Realm::SetCurrentCityIndex(int index) {
    citiesStatus->currentCityIndex = index;
    // Those who follow the status by OnChanged, such as the rating offer, learn of a new city only
    // from this.
    entity->PublishChanged(citiesStatus);
}

std::shared_ptr<City> Realm::CityAt(int index) const {
    // The index is a place in the list sorted by city type. A negative one or one past the end
    // gives null.
    return index >= 0 && index < std::ssize(cities) ? cities[index] : nullptr;
}

std::shared_ptr<LocationArchetype> Realm::GetArchetype(LocationType locationType) const {
    const auto found = std::ranges::find(locationArchetypes, locationType, &LocationArchetype::LocationType);
    return found == locationArchetypes.end() ? nullptr : *found;
}

void Realm::Unlock() {
    status->realmStatus = RealmStatus::Unlocked;
    Log::Info("Релм {} разблокирован", ToString());
}

void Realm::Unload() {
    entity->UnlinkGameObject();
    // `everLoaded` stays true, so the next load finds the existing entities and doesn't create a
    // second set.
    status->realmStatus = RealmStatus::Unlocked;
}

void Realm::PurchaseAndRelocate() {
    // Both checks come before the payment, so no money goes while a relocation is running or when
    // there is no next city.
    if (Game::SessionController().GetSessionState() == SessionState::Relocation || !NextCityExists()) return;
    // The relocation runs only if the price was paid.
    if (Game::MoneyController().TrySpendMoney(NextCity()->Settings().purchaseCost)) RunRelocation();
}

void Realm::CreateEntities() {
    Dimension& dimension = entity->GetDimension();
    for (const auto& archetype : realmEntities->locationArchetypes) {
        ECF::CreateWithEntityBuilder(archetype.id, dimension);
    }
    for (const auto& city : realmEntities->cities) {
        // Every city starts locked. LoadRealmState opens the first one once the list has been
        // gathered.
        ECF::CreateWithEntityBuilder<City>(city.id, dimension)->SetCityStatus(CityStatus::Locked);
    }
    ECF::CreateWithEntityBuilder(realmEntities->heroesMechanic.id, dimension);
    ECF::CreateWithEntityBuilder(realmEntities->adventuresMechanic.id, dimension);
    ECF::CreateWithEntityBuilder(realmEntities->stableMechanic.id, dimension);
    ECF::CreateWithEntityBuilder(realmEntities->foodTentsMechanic.id, dimension);
}

std::optional<BrimbleError> Realm::FindEntities() {
    const Dimension& dimension = entity->GetDimension();
    for (const TypeAlias mechanic :
         {TypeAlias::HeroesMechanic, TypeAlias::AdventuresMechanic, TypeAlias::Stable, TypeAlias::FoodsTentMechanic}) {
        // Stops at the first mechanic that is missing, before any of the lists are touched.
        if (!dimension.FirstEntityOfType(mechanic)) return Missing(mechanic, dimension);
    }

    locationArchetypes = dimension.MainControllers<LocationArchetype>();
    std::ranges::stable_sort(locationArchetypes, {}, &LocationArchetype::LocationType);
    cities = dimension.MainControllers<City>();
    // City indexes count places in this order, so it has to be the same on each load.
    std::ranges::stable_sort(cities, {}, &City::CityType);
    stable = dimension.FirstMainController<Project::Stable>();

    if (!CurrentCity()) return Missing(TypeAlias::City, dimension);
    return std::nullopt;
}

void Realm::LoadRealmState::Enter(IStackStateMachine& machine) {
    realm->entity->LinkToExistingSceneObject();

    // Read once, because the flag is set further down while both steps of a first load depend on
    // it.
    const bool firstLoad = !realm->status->everLoaded;
    if (firstLoad) realm->CreateEntities();
    // After an error the realm is neither marked active nor made the current dimension.
    if (auto error = realm->FindEntities()) return machine.StateFailed(*this, std::move(error));
    if (firstLoad) {
        // Has to follow FindEntities, which fills the list of cities. Index 0 is the city with the
        // lowest type.
        realm->SetCurrentCityIndex(0);
        realm->CurrentCity()->SetCityStatus(CityStatus::Active);
        realm->status->everLoaded = true;
    }

    realm->status->realmStatus = RealmStatus::Active;
    Dimension::SetCurrent(&realm->entity->GetDimension());
    machine.StateCompleted(*this);
}

void LoadCurrentRealmState::Enter(IStackStateMachine& machine) {
    // The realm's type is read on entry, so the state can be queued before the realm is chosen.
    machine.ReplaceState(State<SessionController::LoadRealmState>(Game::SessionController().CurrentRealmType()));
}

void UnloadCurrentRealmState::Enter(IStackStateMachine& machine) {
    // The city is unloaded first, and its entities are kept. The realm is looked up only when its
    // step runs, and the step does nothing if there is none.
    machine.ReplaceState({
        State<UnloadCurrentCityState>(/*destroyEntities*/ false),
        State<ActionState>([] {
            if (const auto realm = Game::FindRealm()) realm->Unload();
        }),
    });
}

} // namespace Project
