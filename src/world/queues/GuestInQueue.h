#pragma once

#include "core/states/StackState.h"
#include "visitors/agents/IAgent.h"

namespace Project {

/// The state of a visitor who stands in a queue, moving up as it does.
class GuestInQueue final : public InterruptibleState {
public:
    GuestInQueue(AgentRef agent, Handle<SceneObject> target) : agent(std::move(agent)), target(std::move(target)) {}

    IAgent& Agent() const { return *agent; }
    /// The visitor was interrupted or has gone, and must not be given a place.
    bool HasGivenUp() const { return interrupted || !agent; }

    void MoveToPositionInQueue(const Handle<SceneObject>& position);
    /// Sends a visitor who has been taken off the queue on to their place.
    void ExitQueue(StatePtr nextState);

private:
    void PerformState(IStackStateMachine& machine) override;
    void InterruptAndComplete(IStackStateMachine& machine) override;
    void Cancel(IStackStateMachine& machine) override;
    void CompleteOnStart(IStackStateMachine& machine) override { InterruptAndComplete(machine); }

    void Walk() const;
    void Halt();

    AgentRef agent;
    Handle<SceneObject> target;
    /// Set if the visitor's turn came before this state began.
    StatePtr earlyExit;
    bool isActive = false;
    bool interrupted = false;
};

} // namespace Project
