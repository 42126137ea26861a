#pragma once

#include <deque>
#include <vector>

#include "core/entities/Component.h"
#include "core/entities/EntityId.h"

namespace Core {

/// An entity as the argument of an event.
struct EntityArgs {
    EntityPtr entity;
};

/// Another entity, and what it is referred to for.
struct EntityReference {
    TypeAlias context = TypeAlias::None;
    EntityId entityId;

    void SaveBinary(BinaryWriter& writer) const;
    void LoadBinary(BinaryReader& reader);
};

/// An entity's references to single entities.
class ReferencesComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::vector<EntityReference> references;
};

/// Distinct entity ids, in the order of their addition.
class EntityIdSet {
public:
    /// Each says whether the set changed.
    bool Add(EntityId id);
    bool Remove(EntityId id) { return std::erase(ids, id) > 0; }

    bool Contains(EntityId id) const;
    std::size_t size() const { return ids.size(); }
    auto begin() const { return ids.begin(); }
    auto end() const { return ids.end(); }

private:
    std::vector<EntityId> ids;
};

/// An entity's references to groups of entities.
class MultiReferencesComponent final : public SavedComponent {
public:
    /// Empty at first. The set stays where it is for as long as the component lives.
    EntityIdSet& ForContext(TypeAlias context);

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

private:
    std::deque<std::pair<TypeAlias, EntityIdSet>> references;
};

/// A marker with an empty record.
class ObjectReferences final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter&) const override {}
    void LoadBinary(BinaryReader&) override {}
};

namespace EntityReferenceUtility {

/// The first entity referred to for a context, or null if there is none or it has gone.
EntityPtr GetRef(const Entity& entity, TypeAlias context);
EntityIdSet& GetContextReferences(Entity& entity, TypeAlias context);

} // namespace EntityReferenceUtility

} // namespace Core
