#pragma once

#include "app/scenarios/ScenarioStep.h"
#include "presentation/camera/CameraStates.h"

namespace Project {

/// The step of a scenario that points the camera at a tagged place, or at the object of a blueprint's entity.
class FocusCamera final : public ScenarioStep {
public:
    void Describe(Fields& fields) override;
    void Enter(IStackStateMachine& machine) override;

private:
    bool findByTarget = false;
    std::string config;
    std::string targetTag;
    FocusSettings settings;
};

} // namespace Project
