#pragma once

#include "core/states/StackState.h"

// The steps that starting a new game and loading a save have in common.

namespace Project {

/// Takes the loaded game down behind the loading screen, if there is one, however far it had come up.
class CloseSessionState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Fails with `ObsoleteVersion` if the remote configuration asks for a newer version of the game.
class CheckVersion final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// The step that sets the game's clock to the time that has just been fetched.
StatePtr UpdateServerTimestamp();

/// A whole flow: between the given steps go those that bring up the controllers, from the session to the current city.
StateList AroundControllerSteps(StateList before, const StateList& after);

} // namespace Project
