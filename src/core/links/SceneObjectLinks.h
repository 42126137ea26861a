#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/blueprints/EntityBuilder.h"
#include "core/states/StackState.h"
#include "engine/scene/Behaviour.h"

// An entity whose object already stands in the scene finds it by a type and a number, which the object's
// `SceneObjectLinkBehaviour` and the blueprint's `SceneObjectLinkComponent` both carry.

namespace Core {

/// Names the object in the scene that an entity belongs to.
class SceneObjectLinkComponent final : public ReadOnlyComponent {
public:
    SceneObjectLinkComponent() = default;
    SceneObjectLinkComponent(TypeAlias typeAlias, std::int32_t number) : typeAlias(typeAlias), number(number) {}

    static std::int32_t CalculateSceneObjectId(TypeAlias typeAlias, std::int32_t number);

    void Describe(Fields& fields) override;
    std::int32_t SceneObjectId() const { return CalculateSceneObjectId(typeAlias, number); }

    TypeAlias typeAlias = TypeAlias::None;
    std::int32_t number = 0;
};

/// Marks an object in the scene as an entity's.
class SceneObjectLinkBehaviour final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    std::int32_t SceneObjectId() const { return SceneObjectLinkComponent::CalculateSceneObjectId(typeAlias, number); }

    TypeAlias typeAlias = TypeAlias::None;
    std::int32_t number = 0;
};

/// The links that the scene had when it was last searched.
class SceneInfoBehaviour final : public Behaviour {
public:
    const std::vector<Handle<SceneObjectLinkBehaviour>>& RefreshSceneObjectLinks();
    /// The first link with that id, or null.
    Handle<SceneObjectLinkBehaviour> FindSceneObject(std::int32_t id) const;

private:
    std::vector<Handle<SceneObjectLinkBehaviour>> sceneObjectLinks;
};

/// Searches the scene for links anew.
class RefreshSceneObjectLinksState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Stamped on an object while it is linked to an entity.
class SceneObjectId final : public Behaviour {
public:
    void SetEntity(Entity& value);
    void ClearEntity();

    EntityId Id() const { return id; }
    /// Null while unlinked, and once the entity is destroyed.
    EntityPtr GetEntity() const;

private:
    EntityId id;
    std::weak_ptr<Entity> entity;
};

/// Remembers a scene object by name.
class SceneObjectLink final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::string sceneObjectId;
};

/// Makes an entity for the object that it stands on.
class SceneObjectEntityCreator : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// In the current dimension, linked to this object. Null for an unknown blueprint.
    virtual EntityPtr CreateEntity();

    TypeAlias entityType = TypeAlias::None;
    BlueprintRef config;
    /// Lower goes first.
    std::int32_t creationPriority = 0;
};

} // namespace Core
