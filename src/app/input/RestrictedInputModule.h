#pragma once

#include <vector>

#include "core/Namespaces.h"
#include "engine/input/EventSystem.h"

namespace Project {

/// Lets pointer events reach only the allowed objects and what is within them.
class RestrictedInputModule final : public PointerInputModule {
public:
    void AddAllowed(const Handle<SceneObject>& object);
    void RemoveAllowed(const Handle<SceneObject>& object);
    bool IsAllowed(const Handle<SceneObject>& object) const { return object && Accepts(*object); }

    bool Accepts(const SceneObject& object) const override;

private:
    void OnDisable() override;

    std::vector<Handle<SceneObject>> allowedGameObjects;
};

} // namespace Project
