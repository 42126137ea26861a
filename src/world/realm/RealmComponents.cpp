/*
 * Moves realm data between components and their two storage forms. Blueprint components bind
 * fields by name in Describe, while saved components write bare values, so each LoadBinary has to
 * read the same fields, in the same order and at the same widths, as its SaveBinary.
 */
#include "world/realm/RealmComponents.h"

#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"

namespace Project {

void RealmsComponent::Describe(Fields& fields) {
    fields("realm1", realm1);
}

void RealmsStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(currentRealmType);
    writer.WriteList(realmsEntities, CountWidth::Int32);
}

void RealmsStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(currentRealmType);
    reader.ReadList(realmsEntities, CountWidth::Int32);
}

void RealmStatusComponent::SaveBinary(BinaryWriter& writer) const {
    // The enum takes one byte in memory but is saved as four: Realm1 goes out as the 32-bit number
    // 40. LoadBinary narrows it again.
    writer.WriteAs<std::int32_t>(realmType);
    writer.Write(realmStatus, everLoaded);
}

void RealmStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.ReadAs<std::int32_t>(realmType);
    reader.Read(realmStatus, everLoaded);
}

void RealmEntitiesComponent::Describe(Fields& fields) {
    fields("cities", cities);
    fields("locationArchetypes", locationArchetypes);
    fields("heroesMechanic", heroesMechanic);
    fields("adventuresMechanic", adventuresMechanic);
    fields("stableMechanic", stableMechanic);
    fields("foodTentsMechanic", foodTentsMechanic);
}

void CitiesStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(currentCityIndex);
}

void CitiesStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(currentCityIndex);
}

} // namespace Project
