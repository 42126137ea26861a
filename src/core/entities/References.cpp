/*
 * Saves, loads and looks up the links from one entity to others, grouped by a context alias. A
 * link is kept as an id and becomes an entity only when `GetRef` resolves it. Single links sit in
 * a flat list, while groups are sets reached through `ForContext`, which loading uses too.
 */
#include "core/entities/References.h"

#include <algorithm>

#include "core/entities/Entity.h"
#include "core/serialization/Binary.h"

namespace Core {

void EntityReference::SaveBinary(BinaryWriter& writer) const {
    writer.Write(context, entityId);
}

void EntityReference::LoadBinary(BinaryReader& reader) {
    reader.Read(context, entityId);
}

void ReferencesComponent::SaveBinary(BinaryWriter& writer) const {
    // The one-byte count caps the list at 255 references, and `WriteCount` throws on more.
    writer.WriteList(references, CountWidth::Byte);
}

void ReferencesComponent::LoadBinary(BinaryReader& reader) {
    reader.ReadList(references, CountWidth::Byte);
}

bool EntityIdSet::Add(EntityId id) {
    if (Contains(id)) return false;
    ids.push_back(id);
    return true;
}

bool EntityIdSet::Contains(EntityId id) const {
    return std::ranges::find(ids, id) != ids.end();
}

EntityIdSet& MultiReferencesComponent::ForContext(TypeAlias context) {
    for (auto& [known, ids] : references) {
        if (known == context) return ids;
    }
    // Appending to a deque leaves its elements in place, so sets handed out earlier stay valid,
    // where a vector could move them.
    return references.emplace_back(context, EntityIdSet()).second;
}

void MultiReferencesComponent::SaveBinary(BinaryWriter& writer) const {
    writer.WriteCount(references.size(), CountWidth::Int32);
    for (const auto& [context, ids] : references) {
        writer.Write(context);
        writer.WriteList(ids, CountWidth::Int32);
    }
}

void MultiReferencesComponent::LoadBinary(BinaryReader& reader) {
    for (std::size_t contexts = reader.ReadCount(CountWidth::Int32); contexts > 0; --contexts) {
        EntityIdSet& ids = ForContext(reader.Read<TypeAlias>());
        // `Add` skips an id that is there already, so the count read may exceed the number of ids
        // added.
        for (std::size_t left = reader.ReadCount(CountWidth::Int32); left > 0; --left) ids.Add(reader.Read<EntityId>());
    }
}

EntityPtr EntityReferenceUtility::GetRef(const Entity& entity, TypeAlias context) {
    const auto component = entity.Get<ReferencesComponent>();
    if (!component) return nullptr;
    const auto found = std::ranges::find(component->references, context, &EntityReference::context);
    return found != component->references.end() ? found->entityId.Resolve() : nullptr;
}

EntityIdSet& EntityReferenceUtility::GetContextReferences(Entity& entity, TypeAlias context) {
    return entity.GetOrAdd<MultiReferencesComponent>()->ForContext(context);
}

} // namespace Core
