#pragma once

#include "app/scenarios/ScenarioStep.h"
#include "engine/content/Fields.h"
#include "presentation/audio/Audio.h"

namespace Project {

/// The step of a scenario that changes the music.
class MusicTypeStep final : public ScenarioStep {
public:
    void Describe(Fields& fields) override { fields("targetType", targetType); }
    void Enter(IStackStateMachine& machine) override {
        Audio::SetMusicType(targetType);
        machine.StateCompleted(*this);
    }

private:
    MusicType targetType = MusicType::LoadingOrTutorial;
};

} // namespace Project
