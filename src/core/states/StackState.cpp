/*
 * Implements the ways in which a state is entered, interrupted and reported. Instant states report
 * from within `Enter`. Interruptible ones first read the interruption stored on the machine's
 * entity and choose how to begin, and later messages go through a similar choice. A waiting state
 * hands a `HeldState` to whatever it waits on, which reports through it. Each report names the
 * state's reporter, and a machine such as `SequenceSSM` accepts it only from the current state.
 */
#include "core/states/StackState.h"

#include "core/entities/Entity.h"
#include "core/states/StateComponents.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace Core {
namespace {

/// Stands on the stack for a state that a scene object owns.
class BehaviourState final : public IStackState {
public:
    explicit BehaviourState(Handle<IStackState> behaviour) : behaviour(std::move(behaviour)) {}

    void Enter(IStackStateMachine& machine) override {
        if (behaviour) return behaviour->Enter(machine);
        // With the behaviour gone, `Reporter` falls back to this object, so the machine accepts
        // the report.
        machine.StateFailed(*this, BrimbleError::Message("A state's scene object has been destroyed"));
    }

    void HandleMessage(IStackStateMachine& machine, std::string_view context) override {
        if (behaviour) return behaviour->HandleMessage(machine, context);
        machine.StateFailed(*this);
    }

    const IStackState& Reporter() const override { return behaviour ? *behaviour : IStackState::Reporter(); }

private:
    Handle<IStackState> behaviour;
};

} // namespace

StatePtr SceneState(Handle<IStackState> behaviour) {
    return State<BehaviourState>(std::move(behaviour));
}

// Without a state the machine is dropped too. The whole is then empty, and `Complete` and `Fail`
// do nothing.
HeldState::HeldState(std::shared_ptr<IStackStateMachine> machine, StatePtr state)
    : machine(state ? std::move(machine) : nullptr), state(std::move(state)) {}

bool HeldState::IsCurrent() const {
    // Also false while other states lie over this one.
    return machine && machine->CurrentState() == state;
}

// Both report through a copy, since what follows may destroy whatever stores this.

void HeldState::Complete() const {
    if (const HeldState held = *this) held.machine->StateCompleted(held.state->Reporter());
}

void HeldState::Fail(std::optional<BrimbleError> error) const {
    if (const HeldState held = *this) held.machine->StateFailed(held.state->Reporter(), std::move(error));
}

void InstantState::HandleMessage(IStackStateMachine& machine, std::string_view context) {
    Log::Error("Стейт {} в {}, получено сообщение [{}], не может бытьобработано", TypeName(typeid(*this)),
               TypeName(typeid(machine)), context);
}

void ActionState::Enter(IStackStateMachine& machine) {
    // Calling an empty function would throw.
    if (actions) actions();
    machine.StateCompleted(*this);
}

void InterruptibleState::Enter(IStackStateMachine& machine) {
    // Weak, because the machine owns the state. It is set first, since the calls below may report
    // at once.
    stateMachine = machine.weak_from_this();
    const auto interruption = machine.GetEntity().Get<InterruptionComponent>();
    // An entity with no stored interruption counts as resumed.
    const std::string_view context = interruption ? interruption->interruptionContext : Interruption::Resume;

    if (context == Interruption::Resume) return PerformState(machine);
    if (context == Interruption::CompleteImmediately) return CompleteOnStart(machine);
    if (context == Interruption::Cancel) return Cancel(machine);
    Log::Error("Входим в прерываемый в стейт [{}] с контекстом прерывания [{}], нет обработчика",
               TypeName(typeid(*this)), context);
}

void InterruptibleState::HandleMessage(IStackStateMachine& machine, std::string_view context) {
    if (context == Interruption::CompleteImmediately) return InterruptAndComplete(machine);
    if (context == Interruption::Cancel) return Cancel(machine);
    if (context == Interruption::Pause) return Pause(machine);
    if (context == Interruption::Resume) return Resume(machine);
    Log::Error("Стейт {}, в стейт-машине {} получил сообщение с контекстом {}, которое не может быть обработано",
               TypeName(typeid(*this)), machine.GetEntity().ToString(), context);
}

void InterruptibleState::Pause(IStackStateMachine& machine) {
    machine.SetNextState(State<PauseState>());
}

void InterruptibleState::Resume(IStackStateMachine&) {
    Log::Error("[{}] – не реализовано снятие с паузы", TypeName(typeid(*this)));
}

void InterruptibleState::Complete() {
    if (const auto machine = stateMachine.lock()) machine->StateCompleted(*this);
}

void InterruptibleState::Fail(std::optional<BrimbleError> error) {
    if (const auto machine = stateMachine.lock()) machine->StateFailed(*this, std::move(error));
}

void WaitingState::PerformState(IStackStateMachine& machine) {
    // The state may be entered again after states pushed over it are done, so a wait from the
    // earlier entry is dropped.
    waiting.Clear();
    const HeldState held = machine.Hold();
    const Subscription wait = StartWaiting(held);
    // If `done` was called already, or another state was pushed on top, the subscription is no
    // longer wanted. In the second case the next entry starts a new one.
    if (held.IsCurrent()) return waiting.Add(wait);
    wait.Dispose();
}

void WaitingState::InterruptAndComplete(IStackStateMachine& machine) {
    // The wait ends before the report, or it could still call `done` after the machine has moved
    // on.
    waiting.Clear();
    machine.StateCompleted(*this);
}

void WaitingState::Cancel(IStackStateMachine& machine) {
    waiting.Clear();
    // Gives no error, which tells a cancel from a real failure.
    machine.StateFailed(*this);
}

void PauseState::PerformState(IStackStateMachine& machine) {
    InterruptionComponent::Set(machine.GetEntity(), Interruption::Pause);
}

void PauseState::Resume(IStackStateMachine& machine) {
    // Must come before the completion, which enters the next state at once. An interruptible state
    // reads this context on entry and performs only if it is `Resume`.
    InterruptionComponent::Set(machine.GetEntity(), Interruption::Resume);
    machine.StateCompleted(*this);
}

} // namespace Core
