/*
 * Wraps the input controller's operations as states for use in flows. The four simple ones act and
 * complete at once. Asking for an input object looks it up by tag and puts that object, itself a
 * state, in its own place, with the simple ones around it if other input is to be shut out.
 * Waiting for any click polls the pointer through a temporary scene object instead.
 */
#include "app/input/InputStates.h"

#include "app/input/InputController.h"
#include "app/input/InputObjects.h"
#include "core/states/WaitStates.h"
#include "engine/input/Input.h"

namespace Project {

void DisableInputState::Enter(IStackStateMachine& machine) {
    InputController::Instance()->SwitchToRestricted();
    machine.StateCompleted(*this);
}

void EnableInputState::Enter(IStackStateMachine& machine) {
    InputController::Instance()->SwitchToRegular();
    machine.StateCompleted(*this);
}

void AddAllowedGameObjectForInput::Enter(IStackStateMachine& machine) {
    InputController::Instance()->AddAllowed(allowed);
    machine.StateCompleted(*this);
}

void RemoveAllowedGameObjectForInput::Enter(IStackStateMachine& machine) {
    InputController::Instance()->RemoveAllowed(restricted);
    machine.StateCompleted(*this);
}

void InteractWithObjectState::Enter(IStackStateMachine& machine) {
    const Handle<InputObject> input = InputController::Instance()->GetInputObject(inputObjectTag);
    // The lookup happens on entering, so the object must have started and registered by then.
    if (!input) {
        return machine.StateFailed(*this,
                                   BrimbleError::Message(inputObjectTag + " – нет такого объекта для взаимодействия"));
    }
    // Here the input mode stays as it was.
    if (!restrictOtherInteractions) return machine.ReplaceState(SceneState(input));

    // The object stays allowed for one more frame after it has been used, and only then is taken
    // off the list.
    machine.ReplaceState({
        State<DisableInputState>(),
        State<AddAllowedGameObjectForInput>(&input->Object()),
        SceneState(input),
        State<WaitForFramesState>(1),
        State<RemoveAllowedGameObjectForInput>(&input->Object()),
    });
}

void WaitForClickBehaviour::OnUpdate() {
    if (Use<Input>().PointerWentDown()) OnClick.Emit();
}

Subscription WaitForAnyClickState::StartWaiting(HeldState done) {
    const Handle<SceneObject> listener = SceneObject::Create("WaitForClickBehaviour");
    const Subscription click = listener->Add<WaitForClickBehaviour>()->OnClick.First().Subscribe(std::move(done));
    // The temporary listener lives no longer than the subscription, so an abandoned wait leaves
    // nothing polling in the scene.
    click.OnDispose([listener] {
        if (listener) listener->Destroy();
    });
    return click;
}

} // namespace Project
