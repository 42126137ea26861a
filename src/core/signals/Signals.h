#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/controllers/EntityController.h"
#include "core/signals/EntityPick.h"

namespace Core {

class SignalsHandlerController;

NAMED_ENUM(SignalContext, std::int32_t, None = 0, Start, Finish, Changed, Success, Fail, Unsorted = 30000);
NAMED_FLAGS(SignalStatus, std::int32_t, Start = 1, Stop = 2, Update = 4, Any = 7);
NAMED_ENUM(SignalHandlingType, std::int32_t, None = 0, VisualEffect = 10, UiNotification = 30, RedirectToEntity = 40,
           RedirectToGameObject = 50, Custom = 60, Debug = 500);

/// Says that something happened to an entity, and leaves it to that entity's content what is shown.
struct Signal {
    SignalContext context;
    SignalStatus status;
    /// An entity in no dimension, with whatever components the sender added.
    EntityPtr data;
    EntityPtr invoker;

    /// Does nothing unless the invoker has a `SignalsHandlerController`.
    static void SendToInvoker(SignalContext context, const EntityPtr& invoker, SignalStatus status,
                              const std::vector<std::shared_ptr<Component>>& components = {});
    std::string ToString() const;
};

/// Something that reacts to signals.
class ISignalHandler {
public:
    virtual ~ISignalHandler() = default;
    /// Asked only while it is among a controller's active handlers.
    virtual bool CanHandleSignal(const Signal& signal) const = 0;
    virtual void HandleSignal(SignalsHandlerController& controller, const Signal& signal) = 0;
    virtual void Stop() = 0;
};

/// A handler that content names.
class CustomSignalHandler : public Asset, public ISignalHandler {};

/// Hands signals on to the first handler within the invoker's scene object.
class RedirectToMainUIItemSignalHandler final : public CustomSignalHandler {
public:
    bool CanHandleSignal(const Signal&) const override { return true; }
    void HandleSignal(SignalsHandlerController& controller, const Signal& signal) override;
    void Stop() override;

private:
    Handle<ISignalHandler> signalHandler;
};

/// One reaction of an entity to signals.
struct SignalEntry {
    SignalContext context = SignalContext::None;
    SignalStatus status = SignalStatus::Any;
    SignalHandlingType handlingType = SignalHandlingType::None;
    /// Who shows the effect, or gets the redirected signal.
    EntityPick entityPick{PickType::Context};
    TemplateRef visualEffect;
    std::shared_ptr<CustomSignalHandler> customSignalHandler;

    void Describe(Fields& fields);
};

/// An entity's reactions to signals.
class SignalsEffectsComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    std::vector<SignalEntry> signalsEntries;
};

/// Offers each signal to the handlers that earlier signals started, and then runs its entity's reactions.
class SignalsHandlerController final : public EntityController {
public:
    int DisablePriority() const override { return 95; }
    void Disable() override { activeHandlers.clear(); }

    void HandleSignal(const Signal& signal);
    void AddToActiveHandlers(const Handle<ISignalHandler>& handler);
    void RemoveFromActiveHandlers(const Handle<ISignalHandler>& handler) { std::erase(activeHandlers, handler); }

private:
    void React(const SignalEntry& entry, const Signal& signal);
    void ShowVisualEffect(const SignalEntry& entry, const Signal& signal);
    void RedirectToEntity(const SignalEntry& entry, const Signal& signal);

    std::vector<Handle<ISignalHandler>> activeHandlers;
    /// The signal in hand, so that one redirected in a circle stops when it comes back.
    const Signal* handling = nullptr;
};

} // namespace Core
