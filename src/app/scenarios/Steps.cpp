/*
 * Implements the steps that content can put into a scenario. Apart from the debug message, which
 * completes itself, each step replaces itself on the machine with the states that do the work.
 * Steps that lock input, forbid saving or change what is shown first record an undo with the
 * scenario, and the steps that free input or saving drop that record. The undo functions check the
 * current situation when they run, since much may have changed since they were recorded.
 */
#include "app/scenarios/Steps.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/cycle/GameCycleController.h"
#include "app/input/InputController.h"
#include "app/input/InputStates.h"
#include "app/session/SessionController.h"
#include "core/states/WaitStates.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "presentation/ui/UiManager.h"
#include "presentation/ui/UiStates.h"

namespace Project {
namespace {

// Keys of the undo records. A locking step and the step that frees it must use the same one, and
// as the map is sorted, a failure restores the game view first, then input, then saving.
constexpr const char* LockedInput = "input";
constexpr const char* ForbiddenSaves = "saves";
constexpr const char* HiddenGameView = "game view";

/// A relocation goes on after its farewell has failed, and keeps its own hold on input and saving until it ends.
bool IsRelocating() {
    const auto session = Game::FindSessionController();
    // Without a session there is no relocation, so the undo goes ahead.
    return session && session->GetSessionState() == SessionState::Relocation;
}

void FreeSaving() {
    if (!IsRelocating()) App::GameCycleController().AllowSave();
}

void FreeInput() {
    if (IsRelocating()) return;
    // The controller is looked up when the undo runs, and if there is none, nothing is left to
    // free.
    if (const auto controller = InputController::Instance()) controller->SwitchToRegular();
}

void RestoreGameView() {
    const auto ui = UiManager::Instance();
    // A view that is already showing isn't opened a second time.
    if (ui && !ui->IsShowing(UiElementType::GameView)) ui->ShowUiElements(UiElementType::GameView);
}

} // namespace

void DebugMessageStep::Describe(Fields& fields) {
    fields("message", message);
}

void DebugMessageStep::Enter(IStackStateMachine& machine) {
    Log::Info("{}", message);
    machine.StateCompleted(*this);
}

void DisableInput::Enter(IStackStateMachine& machine) {
    // Recorded before the replacement, so that a failure in the new state is covered too.
    UndoOnFailure(machine, LockedInput, FreeInput);
    machine.ReplaceState(State<DisableInputState>());
}

void EnableInput::Enter(IStackStateMachine& machine) {
    // From here on a failure of a later step must not switch the input again.
    ForgetUndo(machine, LockedInput);
    machine.ReplaceState(State<EnableInputState>());
}

void InteractWithObject::Describe(Fields& fields) {
    fields("inputObjectTag", inputObjectTag);
    fields.Optional("restrictOtherInteractions", restrictOtherInteractions);
}

void InteractWithObject::Enter(IStackStateMachine& machine) {
    // The record outlives this step, because the lock is meant to last until EnableInput. With
    // restrictOtherInteractions off, nothing is locked and nothing recorded.
    if (restrictOtherInteractions) UndoOnFailure(machine, LockedInput, FreeInput);
    machine.ReplaceState({
        // A control on a screen that has only just opened registers itself when it starts.
        State<WaitForFramesState>(2),
        State<InteractWithObjectState>(inputObjectTag, restrictOtherInteractions),
    });
}

void ForbidSaveStep::Enter(IStackStateMachine& machine) {
    // If a later step fails before AllowSaveStep is reached, this is what makes saving possible
    // again.
    UndoOnFailure(machine, ForbiddenSaves, FreeSaving);
    machine.ReplaceState(State<ForbidSave>());
}

void AllowSaveStep::Enter(IStackStateMachine& machine) {
    ForgetUndo(machine, ForbiddenSaves);
    machine.ReplaceState(State<AllowSave>());
}

void ShowUiStep::Describe(Fields& fields) {
    fields.Optional("uiElementType", uiElementType);
    fields.Optional("addContext", addContext);
    fields.Optional("context", context);
}

void ShowUiStep::Enter(IStackStateMachine& machine) {
    // The main view is never a lesson's own: the game can't be played without it.
    HideOnFailure(machine, uiElementType & ~UiElementType::GameView);
    // The separate flag tells a context of 0 from no context at all; while it is off, the number
    // is ignored.
    machine.ReplaceState(State<ShowUiElements>(uiElementType, addContext ? Context(context) : Context()));
}

void HideUiStep::Describe(Fields& fields) {
    fields.Optional("uiElementType", uiElementType);
}

void HideUiStep::Enter(IStackStateMachine& machine) {
    // Only the game view is brought back after a failure; other screens that this step closes stay
    // closed.
    if (HasAny(uiElementType, UiElementType::GameView)) UndoOnFailure(machine, HiddenGameView, RestoreGameView);
    machine.ReplaceState(State<HideUiState>(uiElementType));
}

void WaitInRealTimeScenarioStep::Describe(Fields& fields) {
    fields.Optional("realSeconds", realSeconds);
}

void WaitInRealTimeScenarioStep::Enter(IStackStateMachine& machine) {
    machine.ReplaceState(State<WaitState>(realSeconds, false));
}

} // namespace Project
