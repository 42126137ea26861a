#pragma once

#include <memory>

#include "core/controllers/Controller.h"

namespace Engine {
class MessageBroker;
}

namespace Core {

/// A controller has finished initializing. It travels on the broker of the controller's dimension.
struct Initialized {
    std::shared_ptr<EntityController> inited;
};

/// A controller that is a plain object, owned by its entity's dimension while it is bound.
class EntityController : public Controller, public std::enable_shared_from_this<EntityController> {
public:
    EntityController() = default;
    EntityController(const EntityController&) = delete;
    EntityController& operator=(const EntityController&) = delete;

    int DisablePriority() const override { return 50; }

    /// What `.AddTo(controller)` ties a subscription to. It ends for good when the entity is disabled.
    Lifetime& GetLifetime();

    /// `Shared(this)` and `Weak(this)` point at a controller as its own class.
    template <class T>
    static std::shared_ptr<T> Shared(T* controller) {
        return std::shared_ptr<T>(controller->shared_from_this(), controller);
    }
    template <class T>
    static std::weak_ptr<T> Weak(T* controller) {
        return Shared(controller);
    }

    /// The controllers of a class that announce themselves from now on, on the game's broker unless given another.
    template <class T>
    static Stream<std::shared_ptr<T>> OnInitialized(MessageBroker* broker = nullptr) {
        return Announcements(broker)
            .Select([](const Initialized& message) { return std::dynamic_pointer_cast<T>(message.inited); })
            .Where([](const std::shared_ptr<T>& controller) { return controller != nullptr; });
    }

protected:
    void PublishInitialized();

private:
    friend class EntityBindings;

    static Stream<Initialized> Announcements(MessageBroker* broker);

    Lifetime lifetime;
    bool isTiedToEntity = false;
};

} // namespace Core
