/*
 * Lets a state machine drive the effects manager: each state makes one call and completes at once,
 * without waiting for an effect to end.
 */
#include "presentation/effects/EffectStates.h"

#include "presentation/effects/EffectsManager.h"

namespace Project {

void ShowAngrySmileState::Enter(IStackStateMachine& machine) {
    EffectsManager::Instance()->ShowAngrySmile(target, showIfInvisible, source.get(), message);
    machine.StateCompleted(*this);
}

void TurnOffEffects::Enter(IStackStateMachine& machine) {
    EffectsManager::Instance()->ReleaseEffects();
    machine.StateCompleted(*this);
}

} // namespace Project
