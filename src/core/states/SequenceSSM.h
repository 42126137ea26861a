#pragma once

#include "core/states/ProcessArgs.h"
#include "core/states/StackState.h"
#include "engine/reactive/Subject.h"

namespace Core {

/// Runs a stack of states from the top down. It must live in a shared pointer, but nobody need store that: whatever
/// its current state waits on keeps it alive.
class SequenceSSM final : public IStackStateMachine {
public:
    using Callback = std::function<void(SequenceSSM&)>;

    SequenceSSM();
    explicit SequenceSSM(std::shared_ptr<Entity> entity);

    static std::shared_ptr<SequenceSSM> CreateAndRun(StateList states);
    static std::shared_ptr<SequenceSSM> CreateAndRun(Callback callback, StateList states);

    /// Called once, when the machine completes or fails.
    SequenceSSM& SetCallback(Callback value);
    /// An exception from a state's entry then fails the machine, as an `Unknown` error, instead of leaving it stuck.
    SequenceSSM& FailOnException();
    void Start();
    /// Hands one of the `Interruption` contexts to the current state. A machine that has none completes.
    void Interrupt(std::string_view context);

    bool IsStarted() const { return started; }
    bool IsFinished() const { return finished; }

    using IStackStateMachine::ReplaceState;
    Entity& GetEntity() const override { return *entity; }
    void PushStates(StateList states) override;
    void ReplaceState(StateList states) override;
    void SetNextState(StatePtr state) override;
    void StateCompleted(const IStackState& state) override;
    void StateFailed(const IStackState& state, std::optional<BrimbleError> failure = {}) override;
    StatePtr CurrentState() const override;
    bool IsCompleted() const override { return finished && completed; }
    bool IsFailed() const override { return finished && !completed; }
    const std::optional<BrimbleError>& Error() const override { return error; }

    /// Emits after the callback.
    Subject<ProcessArgs> OnStatesFinished;

    /// Told of every state that any machine enters, with the number of states on that machine's stack then, the
    /// entered one included. For tests that follow a flow.
    static inline std::function<void(SequenceSSM&, const IStackState&, std::size_t)> WatchEntries;

private:
    bool AcceptsStates() const;
    bool AcceptsReport(const IStackState& state) const;
    void Stack(StateList states);
    StatePtr Pop();
    void Proceed();
    void EnterGuarded(IStackState& state);
    void Finish(bool success);

    std::shared_ptr<Entity> entity;
    StateList stackStates;
    Callback callback;
    std::optional<BrimbleError> error;
    bool failsOnException = false;
    bool started = false;
    bool finished = false;
    bool completed = false;
};

} // namespace Core
