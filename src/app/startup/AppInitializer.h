#pragma once

#include "app/App.h"
#include "engine/scene/Behaviour.h"

namespace Project {

/// Stands on the root of the game scene, and starts everything in its first frame.
class AppInitializer final : public Behaviour {
    void OnStart() override { App::Initialize(); }
};

/// The scene's place for the application's callbacks. They all come through `Application` instead.
class EngineAppCallbackHandler final : public Behaviour {};

} // namespace Project
