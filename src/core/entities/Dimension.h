#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/entities/Entity.h"
#include "core/entities/EntityManager.h"

namespace Engine {
class MessageBroker;
}

namespace Core {

/// A named world of entities, with the controllers and scene objects bound to them. Made with `std::make_shared`.
class Dimension final : public IBinarySerializable, public std::enable_shared_from_this<Dimension> {
public:
    explicit Dimension(DimensionName name = DimensionName::None);
    ~Dimension() override;

    /// Where entities are made unless told otherwise. Throws if there is none.
    static Dimension& Current();
    static void SetCurrent(Dimension* dimension);

    DimensionName Name() const { return dimensionName; }
    EntityBindings& Bindings() const { return *bindings; }
    std::string ToString() const;

    /// Null for no creator.
    EntityPtr CreateEntity(const IEntityCreator* creator);
    /// Null for an unknown blueprint.
    EntityPtr CreateEntity(std::string_view blueprintId);
    void AddEntity(const EntityPtr& entity);
    void DestroyEntity(Entity& entity) { entityManager.DestroyEntity(entity); }

    // The lists are copies in order of addition, so it is safe to add and destroy entities while walking one.
    std::vector<EntityPtr> GetEntitiesByType(TypeAlias type) const { return entityManager.GetEntitiesByType(type); }
    std::vector<EntityPtr> GetAllEntities() const { return entityManager.GetAllEntities(); }
    int EntitiesCount() const { return entityManager.EntitiesCount(); }

    // Each gives null if there is none.
    EntityPtr GetEntityById(std::int32_t id) const { return entityManager.GetEntityById(id); }
    EntityPtr GetEntityByBlueprint(std::string_view blueprintId) const;
    EntityPtr FirstEntityOfType(TypeAlias type) const;

    /// The main controller of every entity of `T`'s type, made and bound where it is missing.
    template <class T>
    std::vector<std::shared_ptr<T>> MainControllers() const {
        std::vector<std::shared_ptr<T>> controllers;
        for (const EntityPtr& entity : GetEntitiesByType(AliasOf<T>())) {
            controllers.push_back(entity->GetMainController<T>());
        }
        return controllers;
    }
    /// The same for the first such entity, or null.
    template <class T>
    std::shared_ptr<T> FirstMainController() const {
        const EntityPtr entity = FirstEntityOfType(AliasOf<T>());
        return entity ? entity->GetMainController<T>() : nullptr;
    }
    /// The main controllers that are bound now, in the order of their binding.
    std::vector<std::shared_ptr<MainController>> GetAllMainControllers() const;

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

private:
    DimensionName dimensionName;
    EntityManager entityManager;
    std::unique_ptr<EntityBindings> bindings;
};

/// Resolves names to the dimensions that are live now.
namespace DimensionsUtility {

/// Null for `Test` and while no game is loaded. Throws for a name that is no dimension's.
Dimension* FindDimension(DimensionName name);
/// Throws where `FindDimension` gives null.
Dimension& GetDimension(DimensionName name);
/// The copy will be initialized as a new entity. Logs and gives null if the entity is there already.
EntityPtr CopyToDimension(const Entity& entity, DimensionName name);
/// The app's broker or the game's.
MessageBroker& GetDimensionBroker(const Entity& entity);

} // namespace DimensionsUtility

} // namespace Core
