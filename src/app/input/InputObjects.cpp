/*
 * Lets a tagged control act as a state that ends when the player has used it. Entering takes hold
 * of the machine, and the subclass picks the stream of uses to count. Everything set up for the
 * asking is kept in `asking`, and every ending goes through `Leave`, which undoes it before the
 * machine is told.
 */
#include "app/input/InputObjects.h"

#include "app/input/InputController.h"
#include "core/input/PointerTriggers.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Project {

void InputObject::Describe(Fields& fields) {
    fields("inputObjectTag", inputObjectTag);
    fields.Optional("placeOnTop", placeOnTop);
    fields.Optional("usePointer", usePointer);
    fields.Optional("pointerRoot", pointerRoot);
    fields.Optional("pointerPrefab", pointerPrefab);
}

void InputObject::OnStart() {
    if (const auto controller = InputController::Instance()) controller->AddInputObject(*this);
}

void InputObject::OnDestroy() {
    // Unregistered before failing, so that whatever the failure sets going can't find this object
    // by its tag.
    if (const auto controller = InputController::Instance()) controller->RemoveInputObject(*this);
    // The player can no longer do what was asked, and a lesson must not wait for that with the input locked.
    Fail();
}

void InputObject::Enter(IStackStateMachine& machine) {
    // One object serves one machine at a time: an earlier asking still open fails before the new
    // one takes its place.
    Fail();
    stateMachine = machine.Hold();
    // Lifted before `OnEnter`, which may fail at once; the failure then puts the sorting back too.
    if (placeOnTop) LiftAboveTutorial();
    OnEnter();
}

void InputObject::HandleMessage(IStackStateMachine&, std::string_view context) {
    if (Interruption::Ends(context)) Fail();
}

void InputObject::LiftAboveTutorial() {
    // The canvas stays afterwards: one that doesn't sort apart changes nothing.
    const Handle<Canvas> canvas = Object().GetOrAdd<Canvas>();
    // The old sorting values are captured here, before the lines below overwrite them.
    asking.Add(Subscription::Open([canvas, overrode = canvas->overrideSorting, order = canvas->sortingOrder] {
        if (!canvas) return;
        canvas->overrideSorting = overrode;
        canvas->sortingOrder = order;
    }));
    canvas->overrideSorting = true;
    canvas->sortingOrder = OnTopSortingOrder;
}

void InputObject::CompleteAfter(int count, const Stream<>& uses) {
    if (usePointer) {
        const Handle<SceneObject> pointer = Instantiate(pointerPrefab, pointerRoot ? pointerRoot : &Object());
        pointer->SetActive(true);
        // The hand may already have gone along with the object it hangs on.
        asking.Add(Subscription::Open([pointer] {
            if (pointer) pointer->Destroy();
        }));
    }
    // A count of 3 skips two uses and completes on the third. Zero or less is treated as 1, so at
    // least one use is needed.
    uses.Skip(std::max(count, 1) - 1).First().Subscribe([this] { Complete(); }).AddTo(asking);
}

HeldState InputObject::Leave() {
    asking.Clear();
    // Emptied before the result is reported, so a second ending finds nothing held, and a machine
    // that enters this object again from the report isn't wiped. A machine that has moved on to
    // something else is not told.
    const HeldState left = std::exchange(stateMachine, {});
    return left.IsCurrent() ? left : HeldState();
}

void InputObject::Complete() {
    Leave().Complete();
}

void InputObject::Fail() {
    Leave().Fail();
}

void InputObject::FailFor(std::string_view problem) {
    Log::Error("{}, {} – {}", inputObjectTag, Object().Name(), problem);
    Fail();
}

void ButtonInputObject::Describe(Fields& fields) {
    InputObject::Describe(fields);
    fields.Optional("interactionsCount", interactionsCount);
    fields.Optional("backButtonCounts", backButtonCounts);
}

void ButtonInputObject::OnEnter() {
    const auto button = Object().Get<Button>();
    if (!button) return FailFor("нет никакой кнопки");
    // Both kinds of press share one count: with two interactions wanted, one click and one back
    // press will do.
    const Stream<> backPresses = backButtonCounts ? InputController::Instance()->OnBackButton() : Stream<>();
    CompleteAfter(interactionsCount, button->Clicked.Merge(backPresses));
}

void ClickInputObject::Describe(Fields& fields) {
    InputObject::Describe(fields);
    fields.Optional("clickCount", clickCount);
}

void ClickInputObject::OnEnter() {
    const auto clickable = Object().Get<IClickable>();
    // Fails at once rather than waiting for a click that could never be reported.
    if (!clickable) return FailFor("нет компонента IClickable");
    CompleteAfter(clickCount, clickable->OnClick());
}

} // namespace Project
