#pragma once

#include "app/App.h"
#include "engine/scene/Behaviour.h"

namespace Project {

/// Stands on the root of the game scene, and starts everything in its first frame.
class AppInitializer final : public Behaviour {
    void OnStart() override { App::Initialize(); }
};

} // namespace Project
