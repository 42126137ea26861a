/*
 * Runs states one at a time from a stack whose back is the current state. `Proceed` enters that
 * state; its completion pops it and proceeds to the one beneath, until an empty stack completes
 * the machine. A failure ends it at once and drops the rest. Both ends go through `Finish`. A
 * state may report before its `Enter` returns, so these calls nest, and the stack may have changed
 * by the time one comes back.
 */
#include "core/states/SequenceSSM.h"

#include <ranges>

#include "core/entities/Entity.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

// Any call into a state or a callback may drop the last outside pointer to the machine or to that state, so each such
// call is made with both pinned.

namespace Core {
namespace {

std::string NameOf(const IStackState* state) {
    return state ? TypeName(typeid(state->Reporter())) : "";
}

} // namespace

SequenceSSM::SequenceSSM() : SequenceSSM(std::make_shared<Entity>()) {}

SequenceSSM::SequenceSSM(std::shared_ptr<Entity> entity) : entity(std::move(entity)) {}

std::shared_ptr<SequenceSSM> SequenceSSM::CreateAndRun(StateList states) {
    return CreateAndRun(nullptr, std::move(states));
}

std::shared_ptr<SequenceSSM> SequenceSSM::CreateAndRun(Callback callback, StateList states) {
    auto machine = std::make_shared<SequenceSSM>();
    machine->SetCallback(std::move(callback));
    // The machine hasn't started, so this only stacks the states and `Start` enters the first.
    // With no states, `Start` completes the machine at once.
    machine->PushStates(std::move(states));
    machine->Start();
    return machine;
}

SequenceSSM& SequenceSSM::SetCallback(Callback value) {
    callback = std::move(value);
    return *this;
}

SequenceSSM& SequenceSSM::FailOnException() {
    failsOnException = true;
    return *this;
}

void SequenceSSM::Start() {
    if (started || finished) return;
    started = true;
    Proceed();
}

void SequenceSSM::Interrupt(std::string_view context) {
    if (finished) return;
    const auto pinned = shared_from_this();
    // Before the start there is no current state even if some are stacked, so an interruption then
    // drops them and completes the machine, whatever the context.
    if (const StatePtr current = CurrentState()) return current->HandleMessage(*this, context);
    Finish(true);
}

void SequenceSSM::PushStates(StateList states) {
    if (!AcceptsStates()) return;
    Stack(std::move(states));
    Proceed();
}

void SequenceSSM::ReplaceState(StateList states) {
    if (!AcceptsStates()) return;
    // Holds the replaced state until this returns, as the call often comes from one of its own
    // methods.
    const StatePtr replaced = Pop();
    Stack(std::move(states));
    Proceed();
}

void SequenceSSM::SetNextState(StatePtr state) {
    if (!AcceptsStates()) return;
    // The current state goes back on top and stays current, so nothing is entered. On an empty
    // stack `Pop` gives null, which `Stack` skips.
    Stack({Pop(), std::move(state)});
}

void SequenceSSM::StateCompleted(const IStackState& state) {
    if (!AcceptsReport(state)) return;
    const StatePtr done = Pop();
    Proceed();
}

void SequenceSSM::StateFailed(const IStackState& state, std::optional<BrimbleError> failure) {
    if (!AcceptsReport(state)) return;
    // Stored before `Finish`, so that the callback can read it.
    error = std::move(failure);
    Finish(false);
}

StatePtr SequenceSSM::CurrentState() const {
    return started && !stackStates.empty() ? stackStates.back() : nullptr;
}

bool SequenceSSM::AcceptsStates() const {
    if (finished) Log::Error("The machine of {} has finished and takes no more states", entity->ToString());
    return !finished;
}

bool SequenceSSM::AcceptsReport(const IStackState& state) const {
    const StatePtr current = CurrentState();
    // Compared by address. A late report from a state that is no longer on top is logged and
    // changes nothing.
    if (current && &current->Reporter() == &state) return true;
    Log::Error("{} Завершился {}, активен {}", TypeName<SequenceSSM>(), NameOf(&state), NameOf(current.get()));
    return false;
}

void SequenceSSM::Stack(StateList states) {
    // The back runs first, so the list goes in reversed: {A, B} is stored as B, A.
    for (StatePtr& state : std::views::reverse(states)) {
        if (state) stackStates.push_back(std::move(state));
    }
}

StatePtr SequenceSSM::Pop() {
    if (stackStates.empty()) return nullptr;
    StatePtr top = std::move(stackStates.back());
    stackStates.pop_back();
    return top;
}

void SequenceSSM::Proceed() {
    if (!started) return;
    const auto pinned = shared_from_this();
    if (const StatePtr current = CurrentState()) {
        if (WatchEntries) WatchEntries(*this, *current, stackStates.size());
        return failsOnException ? EnterGuarded(*current) : current->Enter(*this);
    }
    Finish(true);
}

void SequenceSSM::EnterGuarded(IStackState& state) {
    try {
        return state.Enter(*this);
    } catch (const std::exception& exception) {
        // Once the machine has finished, it was the callback that threw.
        if (finished) throw;
        // `Proceed` still holds the state, so it can be named here even if it has left the stack.
        Log::Error("{} failed: {}", NameOf(&state), exception.what());
        error = BrimbleError::Create(BrimbleErrors::Unknown, exception.what(), std::current_exception());
    }
    Finish(false);
}

void SequenceSSM::Finish(bool success) {
    const auto pinned = shared_from_this();
    finished = true;
    completed = success;
    // Emptied before the callback, which therefore sees no current state. The dropped states live
    // until this method returns.
    const StateList dropped = std::exchange(stackStates, {});
    // Cleared before the call, so that it can't run twice and a callback that captures the machine
    // doesn't keep it alive.
    if (const Callback once = std::exchange(callback, nullptr)) once(*this);
    OnStatesFinished.Emit(success ? ProcessArgs::Success() : ProcessArgs::Failed());
}

} // namespace Core
