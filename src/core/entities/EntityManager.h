#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/entities/EntityId.h"
#include "core/serialization/TypeAlias.h"

namespace Core {

/// Owns the entities of one dimension, gives them their ids and indexes them by type.
class EntityManager {
public:
    static constexpr std::int32_t FirstId = 10000;

    void AddEntity(const EntityPtr& entity);
    void DestroyEntity(Entity& entity);

    EntityPtr GetEntityById(std::int32_t id) const;
    // Both are in order of addition.
    const std::vector<EntityPtr>& GetEntitiesByType(TypeAlias type) const;
    const std::vector<EntityPtr>& GetAllEntities() const { return entities; }
    int EntitiesCount() const { return static_cast<int>(entities.size()); }

    void SaveBinary(BinaryWriter& writer) const;
    void LoadBinary(BinaryReader& reader);

private:
    /// An entity and the type that it was indexed under.
    struct Indexed {
        EntityPtr entity;
        TypeAlias type;
    };

    void Index(const EntityPtr& entity, std::int32_t id);

    std::int32_t entityIdCounter = FirstId;
    std::vector<EntityPtr> entities;
    std::unordered_map<std::int32_t, Indexed> entitiesById;
    std::unordered_map<TypeAlias, EntityPtr> uniqueEntities;
    std::unordered_map<TypeAlias, std::vector<EntityPtr>> entitiesByType;
};

} // namespace Core
