#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/SceneObject.h"

struct InterfaceOptions {
    std::string language = "English";
    /// Paths of objects to switch on and off.
    std::vector<std::string> show;
    std::vector<std::string> hide;
};

/// Whether an asset is a template of the interface.
bool IsInterface(const std::string& id);
/// Lays a template out on a screen of that size, without the game's scripts, and prints its clipped texts.
Engine::Picture DrawInterface(const std::string& id, const InterfaceOptions& options, glm::ivec2 size);
