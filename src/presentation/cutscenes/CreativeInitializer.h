#pragma once

#include "core/assets/AssetSystem.h"

namespace Project {

/// Readies the asset system in a staged scene that runs without the game's start-up.
class CreativeInitializer final : public Behaviour {
    void OnCreated() override { AssetSystem::Instance()->Initialize(); }
};

} // namespace Project
