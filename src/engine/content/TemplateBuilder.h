#pragma once

#include <string>

#include "engine/content/Node.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Makes the objects that a template describes, under the scene's library. A faulty template leaves nothing behind.
Handle<SceneObject> BuildTemplate(const std::string& name, const Node& description);

} // namespace Engine
