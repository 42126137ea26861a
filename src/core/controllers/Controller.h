#pragma once

#include "core/entities/Entity.h"

namespace Core {

/// Behaviour bound to an entity: what plain controllers, scene behaviours and controller assets have in common.
class Controller : public virtual ITypeAlias {
public:
    /// Throws while it is bound to none.
    Entity& GetEntity() const;
    bool HasEntity() const { return entity != nullptr; }
    virtual Handle<SceneObject> GameObject() const { return GetEntity().GameObject(); }

    /// The place to fetch the entity's components, after calling the base.
    virtual void SetEntity(const EntityPtr& value) { entity = value; }
    virtual void Initialize() {}
    /// After `Initialize`, the first time in the entity's life.
    virtual void OnAfterCreated() {}
    /// After `Initialize`, every later time.
    virtual void OnAfterLoaded() {}
    /// An entity's controllers are disabled from the highest to the lowest.
    virtual int DisablePriority() const = 0;
    virtual void Disable() {}

protected:
    EntityPtr entity;
};

} // namespace Core
