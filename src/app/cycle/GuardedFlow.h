#pragma once

#include <functional>
#include <optional>

#include "core/states/StackState.h"

namespace Project {

/// Is told how a flow ended: with no error if it completed.
using FlowEnd = std::function<void(std::optional<BrimbleError>)>;

/// Runs states that somebody depends on coming to an end. `onEnd` is called exactly once, with an `Unknown` error if a
/// state throws, fails without saying why, or is dropped by whatever it was waiting on.
void RunGuarded(StateList states, FlowEnd onEnd);

/// Runs another state, and completes however that one ends.
class BestEffortState final : public InstantState {
public:
    explicit BestEffortState(StatePtr state) : state(std::move(state)) {}
    void Enter(IStackStateMachine& machine) override { RunGuarded({state}, machine.Hold()); }

private:
    StatePtr state;
};

} // namespace Project
