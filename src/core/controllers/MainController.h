#pragma once

#include <memory>
#include <string>

#include "core/controllers/EntityController.h"
#include "engine/base/Math.h"

namespace Core {

class InitializedComponent;

/// The one controller that an entity's type names. It brings the entity's other controllers up and takes them down.
class MainController : public EntityController {
public:
    void SetEntity(const EntityPtr& value) override;
    /// Attaches the recorded controllers and the scene object, and then runs `PrimeInitialization`, the other
    /// controllers' `Initialize`, the created or the loaded callbacks, and `FinishInitialization`.
    void Initialize() override;
    /// Runs once. The entity stays in its dimension unless an override goes on to `DestroyEntity`.
    void Disable() override;

    Handle<SceneObject> GameObject() const override;
    Vec3 Position() const;
    bool FirstTimeInitialization() const;
    /// From the first `Disable` on.
    bool IsDisabling() const { return isDisabling; }
    virtual std::string ToString() const { return GetEntity().ToString(); }

    Stream<std::shared_ptr<MainController>> OnPreDestroy();
    void DestroyEntity() { GetEntity().Destroy(); }

protected:
    /// Links the scene object, if the entity asks for one in the `Custom` mode.
    virtual void InitGameObject() {}
    virtual void PrimeInitialization() {}
    virtual void FinishInitialization() {}
    virtual void OnBeforeCreated() {}
    virtual void OnBeforeLoaded() {}

    virtual void DisableSendMessages();
    /// Returns the object to the pool, unless it belongs to the scene.
    virtual void ProceedGameObjectDisabling(const Handle<SceneObject>& gameObject);
    virtual void DisableClearEvents() {}
    virtual void DisableMainController();

    /// Binds the `EntityBehaviour`s on the scene object and its active children.
    void BindBehaviours();
    /// Unlinks the scene object, if there is one, and hands it to `ProceedGameObjectDisabling`.
    void DisableGameObject();
    static void ReleaseGameObject(const Handle<SceneObject>& gameObject);

    std::shared_ptr<InitializedComponent> initializedComponent;

private:
    void PerformInitInstructions();

    mutable Handle<SceneObject> cachedGameObject;
    bool isDisabling = false;
};

} // namespace Core
