#pragma once

#include "core/controllers/Controller.h"
#include "engine/scene/Behaviour.h"

namespace Core {

/// A controller that is a script on its entity's scene object, where the main controller finds and binds it.
class EntityBehaviour : public Behaviour, public Controller {
public:
    Handle<SceneObject> GameObject() const override { return &Object(); }
    int DisablePriority() const override { return 98; }
};

} // namespace Core
