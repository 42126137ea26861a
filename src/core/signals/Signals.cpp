/*
 * Delivers a signal to the controller of the entity that invoked it and turns it into reactions.
 * `SendToInvoker` packs the sender's components into a new entity and calls the controller, which
 * offers the signal to its active handlers and then passes each matching entry of the entity's
 * content to `React`. From there the signal becomes an effect or a log line, or goes on to another
 * handler or controller. It all happens within the one call, and an exception from a reaction also
 * skips the entries after it.
 */
#include "core/signals/Signals.h"

#include <ranges>
#include <stdexcept>

#include "core/assets/AssetSystem.h"
#include "core/signals/SignalEffects.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"

namespace Core {
namespace {

// Null when there is no entity or it has no scene object. Inactive children are searched too, so a
// handler that is switched off still gets its signal.
Handle<ISignalHandler> HandlerWithin(const EntityPtr& entity) {
    const Handle<SceneObject> object = entity ? entity->GameObject() : nullptr;
    return object ? object->GetInChildren<ISignalHandler>(Inactive::Include) : nullptr;
}

} // namespace

void Signal::SendToInvoker(SignalContext context, const EntityPtr& invoker, SignalStatus status,
                           const std::vector<std::shared_ptr<Component>>& components) {
    const auto controller = invoker ? invoker->GetExistingController<SignalsHandlerController>() : nullptr;
    if (!controller) return;
    const auto data = std::make_shared<Entity>(static_cast<int>(components.size()) + 2);
    for (const auto& component : components) data->AddOrReplace(component);
    // This temporary lives until the call returns, which is as long as the controller keeps its
    // address.
    controller->HandleSignal({context, status, data, invoker});
}

std::string Signal::ToString() const {
    return fmt::format("[{}], [{} от {}]", EnumName(context), EnumName(status), invoker ? invoker->ToString() : "");
}

void RedirectToMainUIItemSignalHandler::HandleSignal(SignalsHandlerController& controller, const Signal& signal) {
    const auto handler = HandlerWithin(signal.invoker);
    if (!handler) return;
    // Kept for `Stop`, which reaches only the latest handler. A signal that finds no handler
    // leaves the earlier one in place.
    signalHandler = handler;
    handler->HandleSignal(controller, signal);
}

void RedirectToMainUIItemSignalHandler::Stop() {
    if (signalHandler) signalHandler->Stop();
}

void SignalEntry::Describe(Fields& fields) {
    fields("context", context);
    fields.Optional("status", status);
    fields("handlingType", handlingType);
    fields.Optional("entityPick", entityPick);
    fields.Optional("visualEffect", visualEffect);
    fields.Optional("customSignalHandler", customSignalHandler);
}

void SignalsEffectsComponent::Describe(Fields& fields) {
    fields("signalsEntries", signalsEntries);
}

void SignalsHandlerController::AddToActiveHandlers(const Handle<ISignalHandler>& handler) {
    // A handler listed twice would get each signal twice.
    if (std::ranges::count(activeHandlers, handler) == 0) activeHandlers.push_back(handler);
}

void SignalsHandlerController::HandleSignal(const Signal& signal) {
    if (handling == &signal) return;
    // Puts the outer signal back however the method is left, even by an exception. If a handler of
    // signal A sends B here, `outer` is A and `handling` is B until B is done.
    struct Restore {
        const Signal*& slot;
        const Signal* outer;
        ~Restore() { slot = outer; }
    } restore{handling, std::exchange(handling, &signal)};

    // Handlers may add or remove themselves while they run, which would invalidate iterators into
    // the member, so the loop walks a copy, newest first.
    const auto handlers = activeHandlers;
    for (const auto& handler : std::views::reverse(handlers)) {
        if (handler && handler->CanHandleSignal(signal)) handler->HandleSignal(*this, signal);
    }

    const auto reactions = entity->Get<SignalsEffectsComponent>();
    if (!reactions) return;
    for (const SignalEntry& entry : reactions->signalsEntries) {
        // The context must be equal, but one shared status bit is enough: `Any` (7) matches `Stop`
        // (2), while `Start` (1) does not.
        if (entry.context == signal.context && HasAny(entry.status, signal.status)) React(entry, signal);
    }
}

void SignalsHandlerController::React(const SignalEntry& entry, const Signal& signal) {
    switch (entry.handlingType) {
        case SignalHandlingType::VisualEffect: return ShowVisualEffect(entry, signal);
        case SignalHandlingType::UiNotification:
            throw std::logic_error("В этом проекте не понятно, что такое UiNotification");
        case SignalHandlingType::RedirectToEntity: return RedirectToEntity(entry, signal);
        case SignalHandlingType::RedirectToGameObject:
            // Looks within this controller's own entity, not the invoker's, and doesn't ask
            // `CanHandleSignal`.
            if (const auto handler = HandlerWithin(entity)) handler->HandleSignal(*this, signal);
            return;
        case SignalHandlingType::Custom:
            if (entry.customSignalHandler) entry.customSignalHandler->HandleSignal(*this, signal);
            return;
        case SignalHandlingType::Debug: return Log::Info("Пришел сигнал [{}]", signal.ToString());
        default: throw std::out_of_range("A signal can't be handled as " + EnumName(entry.handlingType));
    }
}

void SignalsHandlerController::ShowVisualEffect(const SignalEntry& entry, const Signal& signal) {
    // Everything is checked before an instance is taken, so that none is lost to the pool.
    const auto original =
        entry.visualEffect ? AssetSystem::ComponentReference<EffectBehaviour>(entry.visualEffect.id) : nullptr;
    // The pick starts from this controller's entity, whereas `RedirectToEntity` starts from the
    // invoker.
    const EntityPtr target = entry.entityPick.PickEntity(entity);
    const Handle<SceneObject> anchor = target ? target->GameObject() : nullptr;
    if (!original || !anchor) return;
    if (!original->IsRootedToAgent()) throw std::logic_error("В этом проекте не знаю, куда помещать Visual Effect");
    AssetSystem::GetAsset<EffectBehaviour>(entry.visualEffect.id, anchor)->HandleSignal(*this, signal);
}

void SignalsHandlerController::RedirectToEntity(const SignalEntry& entry, const Signal& signal) {
    const EntityPtr target = entry.entityPick.PickEntity(signal.invoker);
    const auto controller = target ? target->GetExistingController<SignalsHandlerController>() : nullptr;
    // Passes the same object on, since `HandleSignal` recognises a circle by the signal's address.
    if (controller) controller->HandleSignal(signal);
}

} // namespace Core
