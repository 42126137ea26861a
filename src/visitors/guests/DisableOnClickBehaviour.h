#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Behaviour.h"

namespace Project {

/// Ends an entity when this object is tapped.
class DisableOnClickBehaviour final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { click.Dispose(); }

    /// The object that the entity is linked to.
    Handle<SceneObject> mainObject;
    Subscription click;
};

} // namespace Project
