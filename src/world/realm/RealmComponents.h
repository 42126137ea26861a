#pragma once

#include <utility>
#include <vector>

#include "core/blueprints/EntityBuilder.h"
#include "world/realm/RealmType.h"

namespace Project {

/// The blueprints of a game's realms.
class RealmsComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    std::vector<std::pair<RealmType, BlueprintRef>> Realms() const { return {{RealmType::Realm1, realm1}}; }

    BlueprintRef realm1;
};

/// A game's realms, and which of them it is played in.
class RealmsStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    RealmType currentRealmType = RealmType::None;
    std::vector<EntityId> realmsEntities;
};

/// Which realm this is, and how far it has come.
class RealmStatusComponent final : public SavedComponent {
public:
    explicit RealmStatusComponent(RealmType realmType = RealmType::None, RealmStatus realmStatus = RealmStatus::None,
                                  bool everLoaded = false)
        : realmType(realmType), realmStatus(realmStatus), everLoaded(everLoaded) {}

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    RealmType realmType;
    RealmStatus realmStatus;
    bool everLoaded;
};

/// What a realm is made of when it is first loaded.
class RealmEntitiesComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    std::vector<BlueprintRef> cities;
    std::vector<BlueprintRef> locationArchetypes;
    BlueprintRef heroesMechanic;
    BlueprintRef adventuresMechanic;
    BlueprintRef stableMechanic;
    BlueprintRef foodTentsMechanic;
};

/// Which of a realm's cities is the current one.
class CitiesStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::int32_t currentCityIndex = 0;
};

} // namespace Project
