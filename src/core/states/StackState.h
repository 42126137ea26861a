#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/states/BrimbleError.h"
#include "engine/scene/Handle.h"

namespace Core {

class Entity;
class IStackStateMachine;

/// The contexts with which a machine can be interrupted.
namespace Interruption {
inline constexpr std::string_view Cancel = "Cancel";
inline constexpr std::string_view CompleteImmediately = "CompleteImmediately";
inline constexpr std::string_view Pause = "Pause";
inline constexpr std::string_view Resume = "Resume";

/// Whether the context asks the state to stop for good.
constexpr bool Ends(std::string_view context) {
    return context == Cancel || context == CompleteImmediately;
}
} // namespace Interruption

/// One step of an activity. Now or later it tells its machine that it completed or failed, or it replaces itself.
class IStackState {
public:
    virtual ~IStackState() = default;

    /// A state that others were pushed over is entered again when they are done.
    virtual void Enter(IStackStateMachine& machine) = 0;
    virtual void HandleMessage(IStackStateMachine& machine, std::string_view context) = 0;

    /// The state that reports to the machine, where this one only stands in for it.
    virtual const IStackState& Reporter() const { return *this; }
};

using StatePtr = std::shared_ptr<IStackState>;
/// States in the order in which they run. A machine skips null ones.
using StateList = std::vector<StatePtr>;

template <class T, class... Args>
std::shared_ptr<T> State(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// Puts a behaviour that is a state on a stack without the stack owning it. Meeting it destroyed fails the machine.
StatePtr SceneState(Handle<IStackState> behaviour);

/// Keeps a waiting state and its machine alive. Give it to whatever the state waits on, and never store it in the
/// state, which the machine owns. (A behaviour may store it.) As a callback it completes the state.
///     Frame::AfterSeconds(2, machine.Hold());
///     load.Then([this, held = machine.Hold()](auto result) { Keep(result); held.Complete(); });
class HeldState {
public:
    HeldState() = default;
    HeldState(std::shared_ptr<IStackStateMachine> machine, StatePtr state);

    explicit operator bool() const { return machine != nullptr; }
    IStackStateMachine& Machine() const { return *machine; }
    /// False once the state has been completed, interrupted or replaced.
    bool IsCurrent() const;

    void Complete() const;
    void Fail(std::optional<BrimbleError> error = {}) const;
    void operator()(const auto&...) const { Complete(); }

private:
    std::shared_ptr<IStackStateMachine> machine;
    StatePtr state;
};

/// A state's view of the machine that runs it. Whenever the top state changes, the new one is entered at once.
class IStackStateMachine : public std::enable_shared_from_this<IStackStateMachine> {
public:
    virtual ~IStackStateMachine() = default;

    /// Where states keep the data of one run.
    virtual Entity& GetEntity() const = 0;

    virtual void PushStates(StateList states) = 0;
    void PushState(StatePtr state) { PushStates({std::move(state)}); }

    /// Drops the current state without telling it.
    virtual void ReplaceState(StateList states) = 0;
    void ReplaceState(std::initializer_list<StatePtr> states) { ReplaceState(StateList(states)); }
    void ReplaceState(StatePtr state) { ReplaceState({std::move(state)}); }

    /// Puts a state directly under the current one.
    virtual void SetNextState(StatePtr state) = 0;

    virtual void StateCompleted(const IStackState& state) = 0;
    /// Ends the whole machine. A cancelled state gives no error.
    virtual void StateFailed(const IStackState& state, std::optional<BrimbleError> error = {}) = 0;

    /// Null before the start and after the end.
    virtual StatePtr CurrentState() const = 0;
    /// Holds the current state.
    HeldState Hold() { return {shared_from_this(), CurrentState()}; }

    virtual bool IsCompleted() const = 0;
    virtual bool IsFailed() const = 0;
    virtual const std::optional<BrimbleError>& Error() const = 0;
    bool HasError() const { return Error().has_value(); }
};

/// A state that can't be interrupted, usually because it is over when `Enter` returns.
class InstantState : public IStackState {
public:
    void HandleMessage(IStackStateMachine& machine, std::string_view context) override;
};

/// Runs an action and completes.
class ActionState final : public InstantState {
public:
    explicit ActionState(std::function<void()> actions) : actions(std::move(actions)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    std::function<void()> actions;
};

/// Completes.
class EmptyState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override { machine.StateCompleted(*this); }
};

/// A state that lasts, and obeys both messages and the interruption stored on its machine's entity.
class InterruptibleState : public IStackState {
public:
    void Enter(IStackStateMachine& machine) override;
    void HandleMessage(IStackStateMachine& machine, std::string_view context) override;

protected:
    virtual void PerformState(IStackStateMachine& machine) = 0;
    virtual void InterruptAndComplete(IStackStateMachine& machine) = 0;
    virtual void Cancel(IStackStateMachine& machine) = 0;
    virtual void CompleteOnStart(IStackStateMachine& machine) = 0;
    /// By default the pause begins when this state has finished.
    virtual void Pause(IStackStateMachine& machine);
    virtual void Resume(IStackStateMachine& machine);

    /// These report to the machine that entered this state, if it still exists.
    void Complete();
    void Fail(std::optional<BrimbleError> error = {});

    std::weak_ptr<IStackStateMachine> stateMachine;
};

/// An interruptible state that waits on one subscription: being told to complete completes it, and a cancel fails it.
class WaitingState : public InterruptibleState {
protected:
    /// Starts the wait, which ends by calling `done`. That may happen before this returns.
    virtual Subscription StartWaiting(HeldState done) = 0;

    void PerformState(IStackStateMachine& machine) override;
    void InterruptAndComplete(IStackStateMachine& machine) override;
    void Cancel(IStackStateMachine& machine) override;
    void CompleteOnStart(IStackStateMachine& machine) override { InterruptAndComplete(machine); }

private:
    Lifetime waiting;
};

/// Waits for "Resume".
class PauseState final : public InterruptibleState {
protected:
    void PerformState(IStackStateMachine& machine) override;
    void InterruptAndComplete(IStackStateMachine& machine) override { machine.StateCompleted(*this); }
    void Cancel(IStackStateMachine& machine) override { machine.StateFailed(*this); }
    void CompleteOnStart(IStackStateMachine& machine) override { machine.StateCompleted(*this); }
    void Pause(IStackStateMachine&) override {}
    void Resume(IStackStateMachine& machine) override;
};

} // namespace Core
