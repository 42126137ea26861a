/*
 * Runs an effect from the signal that starts it until its object is released. A simple effect just
 * plays, while a complex one joins the controller's active handlers and takes later signals of its
 * own context. The release timer, a stop signal and the end of the current `TimeSystem` all lead
 * to `Stop`, which undoes the registrations.
 */
#include "core/signals/SignalEffects.h"

#include "core/assets/AssetSystem.h"
#include "core/stats/ValueComponents.h"
#include "core/time/TimeSystem.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"

namespace Core {

void EffectBehaviour::Describe(Fields& fields) {
    fields.Optional("rootToAgent", rootToAgent);
    fields.Optional("hasReleaseTimer", hasReleaseTimer);
    fields.Optional("releaseAfter", releaseAfter);
}

void EffectBehaviour::StartReleaseTimer() {
    if (!hasReleaseTimer) return;
    // The same effect can be started again after its release, and must not count the time of its
    // last run.
    elapsedTime = 0;
    if (TimeSystem* time = TimeSystem::Current()) time->AddUpdatable(*this);
}

void EffectBehaviour::OnUpdate(float gameDeltaTime) {
    elapsedTime += gameDeltaTime;
    // The limit itself is not enough: with `releaseAfter` 2 and steps of 0.5, the effect goes on
    // at 2.0 and stops at 2.5.
    if (elapsedTime > releaseAfter) Stop();
}

void EffectBehaviour::OnUpdate() {
    if (!TimeSystem::Current()) Stop();
}

void EffectBehaviour::Stop() {
    // An inactive effect counts as stopped, so it is not cleaned up or released again. An override
    // of `StartEffect` must therefore leave the object active, or `Stop` would do nothing.
    if (!Object().IsActiveSelf()) return;
    CustomStop();
    if (TimeSystem* time = TimeSystem::Current()) time->RemoveUpdatable(*this);
    // The link is cleared before the call, so a reused effect doesn't keep its old controller.
    // `lock` gives null if the controller is gone or was never set, as in `SimpleEffectBehavior`.
    if (const auto controller = std::exchange(handlerController, {}).lock()) controller->RemoveFromActiveHandlers(this);
    AssetSystem::Release(Object());
}

void SimpleEffectBehavior::HandleSignal(SignalsHandlerController&, const Signal&) {
    StartReleaseTimer();
    Object().SetActive(true);
}

void ExampleEffect::Describe(Fields& fields) {
    SimpleEffectBehavior::Describe(fields);
    fields("text", text);
}

void ExampleEffect::HandleSignal(SignalsHandlerController& controller, const Signal& signal) {
    const auto value = signal.data->Get<IntValueComponent>();
    // Set before the base activates the object, so the effect appears with its new number. A
    // signal without the component shows 0.
    text->Set(std::to_string(value ? value->intValue : 0));
    SimpleEffectBehavior::HandleSignal(controller, signal);
}

bool ComplexEffectBehaviour::CanHandleSignal(const Signal& signal) const {
    // `Start` is refused, so a running effect takes only the updates and the stop of its own
    // context.
    return signal.context == initialContext && signal.status != SignalStatus::Start;
}

void ComplexEffectBehaviour::HandleSignal(SignalsHandlerController& controller, const Signal& signal) {
    handlerController = EntityController::Weak(&controller);
    if (signal.status == SignalStatus::Update) return UpdateEffect(controller, signal);
    if (signal.status == SignalStatus::Stop) return Stop();
    if (signal.status != SignalStatus::Start) return;

    // `StartEffect` comes last, when the context, timer and handler are in place, so an override
    // that activates the object and calls `Stop` at once still has everything undone.
    initialContext = signal.context;
    StartReleaseTimer();
    controller.AddToActiveHandlers(this);
    StartEffect(controller, signal);
}

} // namespace Core
