#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/controllers/Controller.h"

namespace Core {

class EntityBehaviour;

/// Holds a controller of any kind: it owns a plain one, and only watches a behaviour, which the scene owns.
class ControllerRef {
public:
    explicit ControllerRef(std::shared_ptr<Controller> controller) : owned(std::move(controller)) {}
    explicit ControllerRef(EntityBehaviour& controller);

    /// Null once a behaviour has been destroyed.
    Controller* Get() const { return owned ? owned.get() : behaviour.Get(); }

private:
    std::shared_ptr<Controller> owned;
    Handle<Controller> behaviour;
};

/// Which controllers and which scene object belong to each entity of one dimension. None of it is saved.
/// A refused link is logged and changes nothing.
class EntityBindings {
public:
    ~EntityBindings();

    std::shared_ptr<MainController> ExistingMainController(const Entity& entity) const;
    /// In the order of their binding.
    std::vector<std::shared_ptr<MainController>> GetAllMainControllers() const;
    bool LinkMainController(const Entity& entity, std::shared_ptr<MainController> main);
    void UnlinkMainController(const Entity& entity);

    /// In the order of their binding.
    const std::vector<ControllerRef>& GetAllControllersExceptMain(const Entity& entity) const;
    bool LinkController(const Entity& entity, ControllerRef controller);
    /// Disables them by priority and then unlinks them.
    void DisableControllersExceptMain(const Entity& entity);

    Handle<SceneObject> GameObject(const Entity& entity) const;
    bool LinkGameObject(Entity& entity, const Handle<SceneObject>& gameObject);
    void UnlinkGameObject(const Entity& entity);

private:
    /// A main controller and its place in the order of binding.
    struct BoundMain {
        std::shared_ptr<MainController> controller;
        std::uint64_t order;
    };

    void UnlinkAllControllersExceptMain(const Entity& entity);
    static void EndSubscriptions(const ControllerRef& controller);
    static void Retire(ControllerRef controller);

    std::unordered_map<std::int32_t, Handle<SceneObject>> gameObjects;
    std::unordered_map<std::int32_t, BoundMain> mainControllers;
    std::unordered_map<std::int32_t, std::vector<ControllerRef>> otherControllers;
    std::uint64_t mainControllersBound = 0;
};

} // namespace Core
