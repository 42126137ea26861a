#pragma once

#include "core/states/StackState.h"

// The steps that starting a new game and loading a save have in common.

namespace Project {

/// Takes the loaded game down behind the loading screen, if there is one, however far it had come up.
class CloseSessionState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Fetches the remote configuration and the server's time.
class FetchRemoteState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Fails with `ObsoleteVersion` if the remote configuration asks for a newer version of the game.
class CheckVersion final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Sets the clock to the fetched time and readies `Game` for a new session.
class OpenSessionState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Brings up the loaded game's controllers, from the time system to the current city.
class InitGameControllersState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
