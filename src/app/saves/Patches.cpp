/*
 * Brings a loaded save up to later content by creating the entities that it lacks. `PatchesConfig`
 * walks its list and runs each patch whose version lies above the save's. A patch first searches
 * the realm for what it would add, by blueprint, by city type or by entity type, and creates it
 * only when the search finds nothing, so running it again adds no duplicates. The blueprints to
 * create from are fields of the patches, named in `Describe`.
 */
#include "app/saves/Patches.h"

#include <algorithm>

#include "app/session/GameState.h"
#include "engine/content/Fields.h"
#include "engine/content/Types.h"
#include "world/cities/CityComponents.h"
#include "world/locations/LocationComponents.h"
#include "world/realm/RealmComponents.h"

namespace Project {

namespace {

// The temporary that `Load` returns lives until the end of the full expression, so the raw pointer
// stays valid for the whole call.
EntityPtr Create(Dimension& realm, const BlueprintRef& blueprint) {
    return realm.CreateEntity(blueprint.Load().get());
}

// Matches one exact blueprint among the entities of the type. A city of the same `CityType` made
// from another blueprint doesn't count here, but does in `HasCity`.
bool Has(const Dimension& realm, TypeAlias type, const BlueprintRef& blueprint) {
    return std::ranges::count(realm.GetEntitiesByType(type), blueprint.id, &Entity::BlueprintId) > 0;
}

// Looks at the kind of city, whichever blueprint it was made from.
bool HasCity(const Dimension& realm, CityType cityType) {
    return std::ranges::any_of(realm.GetEntitiesByType(TypeAlias::City), [&](const EntityPtr& city) {
        return city->Require<CityTypeComponent>()->cityType == cityType;
    });
}

void AddLockedCity(Dimension& realm, const BlueprintRef& blueprint) {
    // `AddOrReplace` makes the city locked even where its blueprint brings a status of its own.
    Create(realm, blueprint)->AddOrReplace<CityStatusComponent>(CityStatus::Locked, false);
}

// One entity of the type is enough, whatever its blueprint: `blueprint` only says what to create
// when there is none.
void AddMechanicIfMissing(Dimension& realm, TypeAlias type, const BlueprintRef& blueprint) {
    if (!realm.FirstEntityOfType(type)) Create(realm, blueprint);
}

/// Adds any city.
class AddNewCityTestPatch final : public Patch {
public:
    void Describe(Fields& fields) override {
        // The base call is what describes `patchVersion`. Without it the patch would keep the
        // default, whatever the content says.
        Patch::Describe(fields);
        fields("city", city);
    }
    void PatchGameState(GameState& game) const override {
        // Checked by blueprint, because the patch can be given any city and knows no `CityType` to
        // look for.
        if (!Has(game.Realm1(), TypeAlias::City, city)) AddLockedCity(game.Realm1(), city);
    }

private:
    BlueprintRef city;
};

/// Adds a type of location.
class AddNewLocationArchetypePatch final : public Patch {
public:
    void Describe(Fields& fields) override {
        Patch::Describe(fields);
        fields("archetype", archetype);
    }
    void PatchGameState(GameState& game) const override {
        if (!Has(game.Realm1(), TypeAlias::LocationArchetype, archetype)) Create(game.Realm1(), archetype);
    }

private:
    BlueprintRef archetype;
};

/// Adds Athens and, for a player in Crete, the thermae that Crete now shows as coming in the next city.
class AthensPatch final : public Patch {
public:
    void Describe(Fields& fields) override {
        Patch::Describe(fields);
        fields("athensConfig", athensConfig);
        fields("thermaeConfig", thermaeConfig);
    }
    void PatchGameState(GameState& game) const override {
        // Compared with `currentCityIndex` below. At index 3 the thermae are considered; at 2 or 4
        // the patch adds Athens and stops.
        constexpr int IndexOfCrete = 3;
        Dimension& realm = game.Realm1();
        // Leaves the whole patch, thermae included: they are only ever added together with Athens.
        if (HasCity(realm, CityType::_05_Athens)) return;
        AddLockedCity(realm, athensConfig);

        const EntityPtr realmEntity = realm.FirstEntityOfType(TypeAlias::Realm);
        // Athens has been created by now, so a throw leaves this game half patched.
        // `PatchAndSetGameState` runs the patches before it sets the game, so such a state never
        // becomes the current one.
        if (!realmEntity) throw std::runtime_error("The save has no realm");
        if (realmEntity->Require<CitiesStatusComponent>()->currentCityIndex != IndexOfCrete) return;
        // A location that is already there keeps the status it has.
        if (Has(realm, TypeAlias::LocationInstance, thermaeConfig)) return;
        // The location comes from its blueprint first and then has its availability overridden, so
        // that it starts out blocked by the city.
        const auto availability = Create(realm, thermaeConfig)->AddOrReplace<LocationAvailabilityComponent>();
        availability->status = LocationAvailabilityStatus::BlockedByCity;
    }

private:
    BlueprintRef athensConfig;
    BlueprintRef thermaeConfig;
};

/// Adds heroes and their adventures.
class HeroesPatch final : public Patch {
public:
    void Describe(Fields& fields) override {
        Patch::Describe(fields);
        fields("heroesMechanicConfig", heroesMechanicConfig);
        fields("adventuresMechanic", adventuresMechanic);
    }
    void PatchGameState(GameState& game) const override {
        // The two mechanics are checked apart, so a save that has one of them still gets the
        // other.
        AddMechanicIfMissing(game.Realm1(), TypeAlias::HeroesMechanic, heroesMechanicConfig);
        AddMechanicIfMissing(game.Realm1(), TypeAlias::AdventuresMechanic, adventuresMechanic);
    }

private:
    BlueprintRef heroesMechanicConfig;
    BlueprintRef adventuresMechanic;
};

/// Adds Olympia and Ithaca.
class OlympiaPatch final : public Patch {
public:
    void Describe(Fields& fields) override {
        Patch::Describe(fields);
        fields("olympiaConfig", olympiaConfig);
        fields("ithacaConfig", ithacaConfig);
    }
    void PatchGameState(GameState& game) const override {
        // Each city has its own check, unlike in `AthensPatch`, where finding the city ends the
        // patch.
        if (!HasCity(game.Realm1(), CityType::_06_Olympia)) AddLockedCity(game.Realm1(), olympiaConfig);
        if (!HasCity(game.Realm1(), CityType::_07_Ithaca)) AddLockedCity(game.Realm1(), ithacaConfig);
    }

private:
    BlueprintRef olympiaConfig;
    BlueprintRef ithacaConfig;
};

/// Adds the food tents.
class NewStorePatch final : public Patch {
public:
    void Describe(Fields& fields) override {
        Patch::Describe(fields);
        fields("foodsTentConfig", foodsTentConfig);
    }
    void PatchGameState(GameState& game) const override {
        AddMechanicIfMissing(game.Realm1(), TypeAlias::FoodsTentMechanic, foodsTentConfig);
    }

private:
    BlueprintRef foodsTentConfig;
};

/// Adds the stable.
class RidersPatch final : public Patch {
public:
    void Describe(Fields& fields) override {
        Patch::Describe(fields);
        fields("stableConfig", stableConfig);
    }
    void PatchGameState(GameState& game) const override {
        AddMechanicIfMissing(game.Realm1(), TypeAlias::Stable, stableConfig);
    }

private:
    BlueprintRef stableConfig;
};

} // namespace

void Patch::Describe(Fields& fields) {
    // Optional, so content may leave it out, and the patch then applies to saves older than the
    // default in the header.
    fields.Optional("patchVersion", patchVersion);
}

void PatchesConfig::Describe(Fields& fields) {
    fields("patches", patches);
}

void PatchesConfig::PatchGameState(GameState& gameState, int saveVersion) const {
    for (const auto& patch : patches) {
        // Strictly less: with `patchVersion` 10002 a save of 10001 is patched and one of 10002 is
        // not. Each patch sees what those before it in the list have added, so the order can
        // matter to their checks.
        if (saveVersion < patch->patchVersion) patch->PatchGameState(gameState);
    }
}

void RegisterPatches(Types& types) {
    // `Patch` itself is abstract and is not listed. A new kind of patch has to be added here as
    // well as defined above.
    types.Add<PatchesConfig, AddNewCityTestPatch, AddNewLocationArchetypePatch, AthensPatch, HeroesPatch, OlympiaPatch,
              NewStorePatch, RidersPatch>();
}

} // namespace Project
