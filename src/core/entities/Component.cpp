/*
 * Provides the default reading and cloning of components, and the binary form of an entity's
 * component collection. Saving writes the capacity, then the components; loading rebuilds the
 * collection and rejects data that breaks its limits or order.
 */
#include "core/entities/Component.h"

#include "core/entities/ComponentsStructure.h"
#include "core/serialization/BinarySerializer.h"
#include "engine/content/Fields.h"

namespace Core {

void Component::Read(const Node& node) {
    Fields::Of(*this).Read(node);
}

std::shared_ptr<Component> Component::Clone() const {
    // A binary record wins over the JSON marker when a class has both. With neither, the registry
    // makes the copy.
    const auto* record = dynamic_cast<const IBinarySerializable*>(this);
    if (!record && dynamic_cast<const IJsonUtilitySerializable*>(this))
        return BinarySerializer::CreateJsonUtilityClone(*this);
    return CastTo<Component>(record ? BinarySerializer::CreateBinaryClone(*record) : Use<TypeRegistry>().Copy(*this));
}

bool Component::IsReadOnly(TypeAlias alias) {
    const auto* entry = Use<TypeRegistry>().Find(alias);
    return entry && entry->isReadOnly;
}

bool Component::IsJsonComponent(TypeAlias alias) {
    const auto* entry = Use<TypeRegistry>().Find(alias);
    return entry && entry->isJsonComponent;
}

void ComponentsStructure::SaveBinary(BinaryWriter& writer) const {
    // Capacity must fit in one byte, so 300 is written as 255.
    writer.WriteAs<std::uint8_t>(std::min(Capacity(), 255));
    writer.WriteList(Elements(), CountWidth::Byte);
}

void ComponentsStructure::LoadBinary(BinaryReader& reader) {
    *this = ComponentsStructure(reader.Read<std::uint8_t>());
    const auto count = static_cast<int>(reader.ReadCount(CountWidth::Byte));
    if (count > Capacity()) throw SerializationError("An entity has more components than room for them");
    for (int i = 0; i < count; ++i) {
        auto component = reader.Read<std::shared_ptr<Component>>();
        const TypeAlias alias = component->GetTypeAlias();
        // Aliases must strictly rise, which also rules out duplicates: 3, 7, 7 fails at the third
        // component.
        if (i > 0 && alias <= Aliases().back()) throw SerializationError("An entity's components are out of order");
        Add(alias, std::move(component));
    }
}

} // namespace Core
