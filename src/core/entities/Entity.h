#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/entities/ComponentsStructure.h"
#include "core/entities/EntityId.h"
#include "engine/reactive/Stream.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Behaviour;
class SceneObject;
} // namespace Engine

namespace Core {

class Controller;
class Dimension;
class EntityBindings;
class EntityBuilder;
class EntityController;
class EntityLogic;
class MainController;

/// Whatever entities are made from: a blueprint, or another entity.
class IEntityCreator {
public:
    virtual ~IEntityCreator() = default;
    /// The entity is in no dimension yet.
    virtual EntityPtr CreateEntity() const = 0;
};

/// A component of an entity has changed.
template <class T = Component>
struct Changed {
    EntityPtr entity;
    std::shared_ptr<T> component;
};

/// An entity is about to be disabled; everything on it still works.
struct PreDestroy {
    EntityPtr entity;
    /// Null if the entity has no main controller.
    std::shared_ptr<MainController> destroyable;
};

/// A bag of components in one dimension, and the way to the controllers and the scene object bound to it there.
/// Always made with `std::make_shared`.
class Entity final : public IEntityCreator, public IBinarySerializable, public std::enable_shared_from_this<Entity> {
public:
    Entity() = default;
    explicit Entity(int capacity) : componentStructure(capacity) {}

    std::int32_t Guid() const { return guid; }
    DimensionName GetDimensionName() const { return dimensionName; }
    EntityId Id() const { return {guid, dimensionName}; }
    // A dimension sets both when the entity is added; on one that is in a dimension they would break its indexes.
    void SetGuid(std::int32_t value) { guid = value; }
    void SetDimension(DimensionName value) { dimensionName = value; }
    /// The alias of its main controller, or `None`.
    TypeAlias Type() const;
    std::shared_ptr<EntityBuilder> Blueprint() const;
    /// Empty if it was not made from a blueprint.
    std::string BlueprintId() const;
    /// "[Troy, City, Realm1]"
    std::string ToString() const;

    /// The dimension that it was added to, or null if there is none or its game has closed.
    std::shared_ptr<Dimension> FindDimension() const { return dimension.lock(); }
    Dimension& GetDimension() const;

    /// Its dimension allows no second unique entity of its type. Set it before adding the entity.
    bool isUnique = false;

    // Components. Read-only ones are answered by the blueprint, all others by the entity's own store.

    /// Null if there is none.
    template <class T>
    std::shared_ptr<T> Get() const {
        return CastTo<T>(GetComponent(AliasOf<T>()));
    }
    /// Throws if there is none.
    template <class T>
    std::shared_ptr<T> Require() const {
        return CastTo<T>(RequireComponent(AliasOf<T>()));
    }
    template <class T>
    bool Has() const {
        return HasComponent(AliasOf<T>());
    }
    template <class T>
    std::shared_ptr<T> GetOrAdd() {
        return CastTo<T>(GetOrAddComponent(AliasOf<T>()));
    }
    /// Throws if there is one already.
    template <class T, class... Args>
    std::shared_ptr<T> Add(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        AddInstanceComponent(AliasOf<T>(), component);
        return component;
    }
    template <class T, class... Args>
    std::shared_ptr<T> AddOrReplace(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        AddOrReplace(component);
        return component;
    }

    std::shared_ptr<Component> GetComponent(TypeAlias alias) const;
    std::shared_ptr<Component> RequireComponent(TypeAlias alias) const;
    std::shared_ptr<Component> GetStaticComponent(TypeAlias alias) const;
    std::shared_ptr<Component> GetInstanceComponent(TypeAlias alias) const { return componentStructure.Get(alias); }
    bool HasComponent(TypeAlias alias) const { return GetComponent(alias) != nullptr; }
    bool HasInstanceComponent(TypeAlias alias) const { return componentStructure.HasElement(alias); }
    std::shared_ptr<Component> GetOrAddComponent(TypeAlias alias);
    std::shared_ptr<Component> AddInstanceComponent(TypeAlias alias);
    void AddInstanceComponent(TypeAlias alias, std::shared_ptr<Component> component);
    void AddOrReplace(std::shared_ptr<Component> component);
    /// Its own components, by alias. The action may add more.
    void ForEachComponent(const std::function<void(Component&)>& action) const;

    // Controllers. Only `InitController` and `GetOrInitController` initialize what they make.

    /// Makes and binds one if there is none. Logs and gives null if it is not a `T`.
    template <class T = MainController>
    std::shared_ptr<T> GetMainController() {
        const auto main = GetOrCreateMainController();
        auto typed = std::dynamic_pointer_cast<T>(main);
        if (main && !typed) LogWrongMainController(*main, typeid(T));
        return typed;
    }
    /// Null if none is bound or it is not a `T`.
    template <class T = MainController>
    std::shared_ptr<T> ExistingMainController() const {
        return std::dynamic_pointer_cast<T>(FindMainController());
    }
    /// The first other controller that is a `T`: a `Handle` to a behaviour, a `std::shared_ptr` to a plain
    /// controller, a bare pointer to an interface.
    template <class T>
    auto GetExistingController() const {
        T* found =
            dynamic_cast<T*>(FindController([](Controller& each) { return dynamic_cast<T*>(&each) != nullptr; }));
        if constexpr (std::derived_from<T, Behaviour>) {
            return Handle<T>(found);
        } else if constexpr (std::derived_from<T, EntityController> || std::derived_from<T, EntityLogic>) {
            return found ? std::shared_ptr<T>(found->shared_from_this(), found) : nullptr;
        } else {
            return found;
        }
    }
    template <class T>
    std::shared_ptr<T> GetOrCreateController() {
        return CastTo<T>(GetOrCreateController(AliasOf<T>()));
    }
    template <class T>
    std::shared_ptr<T> GetOrInitController() {
        return CastTo<T>(GetOrInitController(AliasOf<T>()));
    }

    Controller* GetExistingController(TypeAlias alias) const;
    std::shared_ptr<EntityController> GetOrCreateController(TypeAlias alias);
    /// The controller is returned even if the entity refuses it as a second of its class.
    std::shared_ptr<EntityController> CreateController(TypeAlias alias);
    /// Binds the entity's own copy of a controller asset.
    std::shared_ptr<EntityLogic> CreateController(const EntityLogic& source);
    /// A new controller, initialized as created and recorded so that every later session makes it again.
    std::shared_ptr<EntityController> InitController(TypeAlias alias);
    std::shared_ptr<EntityController> GetOrInitController(TypeAlias alias);
    /// Visits the controllers other than the main one, in the order of their binding.
    void ForEachController(const std::function<void(Controller&)>& action) const;

    /// Disables the main controller or, with none, the other controllers, and then destroys the entity.
    void Disable();
    /// Takes it out of its dimension without touching its controllers. Doing so again does nothing.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    // The scene object. A refused link is logged.

    Handle<SceneObject> GameObject() const;
    bool LinkGameObject(const Handle<SceneObject>& gameObject);
    /// Links the object that the blueprint's `SceneObjectLinkComponent` names.
    bool LinkToExistingSceneObject();
    void UnlinkGameObject();
    /// Always throws: no entity of this game is shown as an item of the interface.
    Handle<SceneObject> GetMainUiItem() const;
    /// The entity that an object is linked to, or null.
    static EntityPtr Of(const SceneObject& gameObject);

    // The message bus.

    void PublishChanged(const std::shared_ptr<Component>& component);
    void PublishChanged(Component& component) { PublishChanged(component.shared_from_this()); }
    /// With `notifyCurrent`, a subscriber first gets the component that the entity has now.
    template <class T>
    Stream<Changed<T>> OnChanged(bool notifyCurrent = false) {
        return OnChanged(AliasOf<T>(), notifyCurrent).Select([](const Changed<>& change) {
            return Changed<T>{change.entity, CastTo<T>(change.component)};
        });
    }
    Stream<Changed<>> OnChanged(TypeAlias alias, bool notifyCurrent = false);
    void PublishPreDestroy(std::shared_ptr<MainController> destroyable = nullptr);
    /// Emits at most once.
    Stream<PreDestroy> OnPreDestroy();
    /// What `.AddTo(entity)` ties a subscription to; it ends when the entity is disabled.
    Lifetime& GetLifetime();

    /// A copy of what would be saved, in no dimension.
    EntityPtr CreateEntity() const override;
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

private:
    friend class Dimension;
    friend class EntityManager;

    EntityBindings* FindBindings() const;
    std::shared_ptr<MainController> FindMainController() const;
    std::shared_ptr<MainController> GetOrCreateMainController();
    Controller* FindController(const std::function<bool(Controller&)>& matches) const;
    void LogWrongMainController(const MainController& main, const std::type_info& wanted) const;

    std::int32_t guid = 0;
    DimensionName dimensionName = DimensionName::None;
    ComponentsStructure componentStructure;
    mutable std::shared_ptr<EntityBuilder> blueprint;
    std::weak_ptr<Dimension> dimension;
    bool destroyed = false;
};

} // namespace Core
