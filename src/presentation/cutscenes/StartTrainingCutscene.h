#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Behaviour.h"

namespace Project {

class SimpleTrainingSpot;

/// Sets a body that stands under a training spot to work on it, for staged scenes.
class StartTrainingCutscene final : public Behaviour {
    void OnEnable() override;
    void OnDisable() override;

    Handle<SimpleTrainingSpot> trainingSpot;
};

} // namespace Project
