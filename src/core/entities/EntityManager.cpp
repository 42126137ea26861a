/*
 * Hands out entity ids and keeps entities findable by id, by type and in order of addition. A new
 * entity takes the next value of the counter and a loaded one keeps its saved id, but both enter
 * through `Index`, which fills the containers together. `DestroyEntity` must clear each container
 * that `Index` fills.
 */
#include "core/entities/EntityManager.h"

#include <fmt/format.h>

#include <limits>

#include "core/entities/Entity.h"
#include "core/serialization/Binary.h"

namespace Core {

void EntityManager::AddEntity(const EntityPtr& entity) {
    // Compares pointers because ids alone may clash: a copy still carrying its source's id 7 finds
    // the source there and is rightly let in.
    if (GetEntityById(entity->guid) == entity) throw std::invalid_argument(entity->ToString() + " is added twice");
    // The maximum is never given out, so the increment below cannot overflow; the last id is
    // 2147483646.
    if (entityIdCounter == std::numeric_limits<std::int32_t>::max()) throw std::overflow_error("No ids are left");
    // Indexing may throw, so it comes before the id is set and the counter moves on.
    Index(entity, entityIdCounter);
    entity->SetGuid(entityIdCounter++);
    entity->destroyed = false;
}

void EntityManager::Index(const EntityPtr& entity, std::int32_t id) {
    const TypeAlias type = entity->Type();
    // Checked before the unique slot is taken, so that a refused entity leaves no trace in any
    // container.
    if (entitiesById.contains(id)) throw std::invalid_argument(fmt::format("Two entities have the id {}", id));
    if (entity->isUnique && !uniqueEntities.emplace(type, entity).second) {
        throw std::invalid_argument("Two unique entities have the type " + EnumName(type));
    }
    entitiesById.emplace(id, Indexed{entity, type});
    entities.push_back(entity);
    entitiesByType[type].push_back(entity);
}

void EntityManager::DestroyEntity(Entity& entity) {
    const auto found = entitiesById.find(entity.guid);
    if (found == entitiesById.end() || found->second.entity.get() != &entity) return;
    // Keeps the entity alive through the erasures, up to the flag set on the last line. It also
    // holds the type recorded at indexing, under which the entity is listed even if its component
    // has changed since.
    const Indexed indexed = std::move(found->second);
    entitiesById.erase(found);
    std::erase(entities, indexed.entity);
    std::erase(entitiesByType[indexed.type], indexed.entity);
    std::erase_if(uniqueEntities, [&](const auto& unique) { return unique.second == indexed.entity; });
    entity.destroyed = true;
}

EntityPtr EntityManager::GetEntityById(std::int32_t id) const {
    const auto found = entitiesById.find(id);
    return found != entitiesById.end() ? found->second.entity : nullptr;
}

const std::vector<EntityPtr>& EntityManager::GetEntitiesByType(TypeAlias type) const {
    // Lets an unknown type return a reference too, without adding an entry to the map.
    static const std::vector<EntityPtr> none;
    const auto found = entitiesByType.find(type);
    return found != entitiesByType.end() ? found->second : none;
}

void EntityManager::SaveBinary(BinaryWriter& writer) const {
    writer.Write(entityIdCounter);
    writer.WriteCount(entities.size(), CountWidth::Int32);
    // Written in order of addition, which loading restores by indexing in the same order.
    for (const EntityPtr& entity : entities) entity->SaveBinary(writer);
}

void EntityManager::LoadBinary(BinaryReader& reader) {
    reader.Read(entityIdCounter);
    for (std::size_t left = reader.ReadCount(CountWidth::Int32); left > 0; --left) {
        const auto entity = std::make_shared<Entity>();
        entity->LoadBinary(reader);
        // Otherwise the clash would come in the middle of play, when the counter reaches that id.
        if (entity->guid >= entityIdCounter) throw SerializationError("An entity has an id that was never given out");
        try {
            Index(entity, entity->guid);
        } catch (const std::invalid_argument& error) {
            throw SerializationError(error.what());
        }
    }
}

} // namespace Core
