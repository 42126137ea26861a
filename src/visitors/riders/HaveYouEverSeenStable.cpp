/*
 * Settles in the same call, reading the stable's tutorialCompleted flag, which opening the stable
 * sets.
 */
#include "visitors/riders/HaveYouEverSeenStable.h"

#include "app/Game.h"
#include "visitors/riders/Stable.h"

namespace Project {

void HaveYouEverSeenStable::Enter(IStackStateMachine& machine) {
    if (Game::Stable().EverOpenedStable()) return machine.StateFailed(*this);
    machine.StateCompleted(*this);
}

} // namespace Project
