#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/reactive/Subscription.h"

namespace Engine {

/// A function that runs over several frames. It can `co_await` a `Wait`, a load or another routine.
/// Take its arguments by value, and don't write one as a lambda with captures: both must outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> waitIsOver;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    /// Runs on to the next wait if the present one is over. True once the routine has ended.
    bool Advance();

    bool await_ready() { return Advance(); }
    void await_suspend(Coroutine caller);
    void await_resume() {}

private:
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// What a routine waits for.
class [[nodiscard]] Wait {
public:
    static Wait NextFrame() { return Frames(1); }
    static Wait Frames(int frames);
    /// At least until the next frame.
    static Wait Seconds(float seconds);
    /// Checked now and then once a frame. Capture by reference: GCC 12 mishandles copies made inside a `co_await`.
    static Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

    bool await_ready() { return isOver(); }
    void await_suspend(Routine::Coroutine caller) { caller.promise().waitIsOver = std::move(isOver); }
    void await_resume() {}

private:
    explicit Wait(std::function<bool()> isOver) : isOver(std::move(isOver)) {}

    std::function<bool()> isOver;
};

/// Runs a routine's first step now and the rest in later frames, until it ends or is disposed.
Subscription Run(Routine routine);
/// The same, tied to its owner before the first step.
Subscription Run(Routine routine, Lifetime& owner);

} // namespace Engine
