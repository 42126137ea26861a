#pragma once

#include "core/states/StackState.h"

namespace Project {

/// Several states handed over as one.
class CompositeState final : public InstantState {
public:
    explicit CompositeState(StateList states) : states(std::move(states)) {}
    void Enter(IStackStateMachine& machine) override { machine.ReplaceState(states); }

private:
    StateList states;
};

} // namespace Project
