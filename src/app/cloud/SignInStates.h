#pragma once

#include "core/states/StackState.h"
#include "engine/services/GamesService.h"

namespace Project {

/// The start-up step that makes the games-service controller and, except at the very first launch, signs in.
class AndroidPGSInit final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Starts a sign-in, and completes without waiting for it.
class AndroidPGSSignIn final : public InstantState {
public:
    explicit AndroidPGSSignIn(SignInInteractivity mode) : mode(mode) {}
    void Enter(IStackStateMachine& machine) override;

private:
    SignInInteractivity mode;
};

/// Waits until a sign-in attempt has finished, one way or the other.
class AndroidWaitForAuthenticationCompleted final : public WaitingState {
    Subscription StartWaiting(HeldState done) override;
};

/// Where a platform whose cloud saves need preparing does so. The games service's need none.
class InitCloudSave final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override { machine.StateCompleted(*this); }
};

} // namespace Project
