#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Inspection.h"

namespace Playtest {

/// Something that can be tapped now.
struct Target {
    /// "SettingsScreen/Close": the UI elements that it is in, and then its object; "World/…" outside the interface.
    /// Where names would be the same, the second ends in "#2" and so on.
    std::string name;
    Engine::Handle<Engine::SceneObject> object;
    /// Nothing while it is out of view.
    std::optional<Engine::Vec2> point;
    bool inWorld = false;
};

/// Those of the interface, back to front, and then those of the world.
std::vector<Target> Targets();
std::optional<Target> FindTarget(std::string_view name);
std::optional<Target> FindTarget(const Engine::Handle<Engine::SceneObject>& object);

/// The next drag, of a list or of the camera, that brings a target nearer to the middle of its view.
std::optional<Engine::Drag> DragIntoView(const Target& target);

} // namespace Playtest
