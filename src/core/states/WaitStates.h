#pragma once

#include <functional>
#include <memory>

#include "core/states/StackState.h"
#include "engine/reactive/Stream.h"

namespace Core {

class SimpleTimer;

/// Waits for seconds of game time or, with `ignoreTimeStop`, of frame time. Even with none to wait, it ends in a tick
/// and not on entry.
class WaitState final : public WaitingState {
public:
    explicit WaitState(float seconds, bool ignoreTimeStop = false) : time(seconds), ignoreTimeStop(ignoreTimeStop) {}

private:
    Subscription StartWaiting(HeldState done) override;

    float time;
    bool ignoreTimeStop;
};

/// Learns of a wait's timer, so as to show or move it.
class ITimerSetCallbackReceiver {
public:
    virtual ~ITimerSetCallbackReceiver() = default;
    virtual void OnTimerSet(const std::shared_ptr<SimpleTimer>& timer) = 0;
};

/// Waits for a timer of the time system.
class WaitTimerState final : public WaitingState {
public:
    /// The receiver is a behaviour; anything else passes a function.
    explicit WaitTimerState(float seconds, Handle<ITimerSetCallbackReceiver> receiver = {});
    WaitTimerState(float seconds, std::function<void(const std::shared_ptr<SimpleTimer>&)> onTimerSet);

private:
    Subscription StartWaiting(HeldState done) override;

    float seconds;
    std::function<void(const std::shared_ptr<SimpleTimer>&)> onTimerSet;
};

/// Waits for a number of frames.
class WaitForFramesState final : public WaitingState {
public:
    explicit WaitForFramesState(int framesCount) : framesCount(framesCount) {}

private:
    Subscription StartWaiting(HeldState done) override;

    int framesCount;
};

/// Waits for a stream's first value, or for the first that equals an expected one.
template <class T = Unit>
class WaitTillObservableState final : public WaitingState {
public:
    explicit WaitTillObservableState(Stream<T> observable) : observable(std::move(observable)) {}
    /// `selector` gives the present value; if that is the expected one there is no wait.
    WaitTillObservableState(const Stream<T>& observable, T expectedResult, std::function<T()> selector)
        : observable(observable.Where([expectedResult](const T& value) { return value == expectedResult; })),
          isOver([expectedResult, selector] { return selector() == expectedResult; }) {}

private:
    Subscription StartWaiting(HeldState done) override {
        if (!isOver || !isOver()) return observable.First().Subscribe(std::move(done));
        done();
        return {};
    }

    Stream<T> observable;
    std::function<bool()> isOver;
};

} // namespace Core
