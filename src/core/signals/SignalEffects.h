#pragma once

#include <memory>

#include "core/signals/Signals.h"
#include "core/time/Updatable.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Text;
}

namespace Core {

/// A pooled effect that a signal starts. It goes back to the pool when it stops, at the latest with the session.
class EffectBehaviour : public Behaviour, public ISignalHandler, public IUpdatable {
public:
    void Describe(Fields& fields) override;
    bool IsRootedToAgent() const { return rootToAgent; }

    void Stop() override;
    void OnUpdate(float gameDeltaTime) override;

protected:
    virtual void CustomStop() {}
    void StartReleaseTimer();

    std::weak_ptr<SignalsHandlerController> handlerController;

private:
    void OnUpdate() override;

    bool rootToAgent = true;
    bool hasReleaseTimer = false;
    float releaseAfter = 0;
    float elapsedTime = 0;
};

/// An effect that only plays.
class SimpleEffectBehavior : public EffectBehaviour {
public:
    bool CanHandleSignal(const Signal&) const override { return false; }
    void HandleSignal(SignalsHandlerController& controller, const Signal& signal) override;
};

/// An effect that shows the signal's whole number.
class ExampleEffect final : public SimpleEffectBehavior {
public:
    void Describe(Fields& fields) override;
    void HandleSignal(SignalsHandlerController& controller, const Signal& signal) override;

private:
    Handle<Text> text;
};

/// An effect that follows the later signals of the context that started it, until one says to stop.
class ComplexEffectBehaviour : public EffectBehaviour {
public:
    bool CanHandleSignal(const Signal& signal) const override;
    void HandleSignal(SignalsHandlerController& controller, const Signal& signal) override;

protected:
    virtual void StartEffect(SignalsHandlerController&, const Signal&) { Object().SetActive(true); }
    virtual void UpdateEffect(SignalsHandlerController&, const Signal&) {}

private:
    SignalContext initialContext = SignalContext::None;
};

} // namespace Core
