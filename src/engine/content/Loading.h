#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "engine/scene/Routine.h"

namespace Engine {

/// Runs `complete` in a later frame, after every load asked for before it, unless disposed first.
Subscription QueueLoad(std::function<void()> complete);
/// In a quiet frame, one that has built nothing on demand and completed no load, after a few more such, and has done
/// little else, builds a little of what content names ahead of its first use.
Subscription BuildAheadInQuietFrames();
/// Runs `make`; a `ContentError` is logged.
void AttemptLoad(const std::function<void()>& make);

/// A load that completes in a later frame. A failed one is logged and completes with a null result.
/// Copies are the same load. A routine can `co_await` one for its result.
template <class T>
class Loading {
public:
    Loading() = default;
    /// `discard` takes the result back when a completed load is released.
    explicit Loading(std::function<T()> make, std::function<void(const T&)> discard = {})
        : state(std::make_shared<State>()) {
        state->discard = std::move(discard);
        state->pending = QueueLoad([state = state, make = std::move(make)] {
            AttemptLoad([&] { state->result = make(); });
            state->done = true;
            if (const auto then = std::exchange(state->then, {})) then(T(state->result));
        });
        state->pending.OnDispose([weak = std::weak_ptr(state)] {
            if (const auto load = weak.lock()) load->then = {};
        });
    }

    /// From the request until it is cancelled or released.
    bool IsValid() const { return state && (state->done || state->pending.IsActive()); }
    bool IsDone() const { return state && state->done; }
    T Result() const { return state ? state->result : T(); }

    /// Sets the one callback, which runs now if the load is done, and never if it is cancelled.
    Loading Then(std::function<void(const T&)> callback) const {
        if (IsDone()) {
            callback(Result());
        } else if (IsValid()) {
            state->then = std::move(callback);
        }
        return *this;
    }

    /// Cancels the load if its owner ends first.
    template <class Owner>
    Loading AddTo(Owner& owner) const {
        if (state) state->pending.AddTo(owner);
        return *this;
    }

    /// Cancels a pending load, or gives back what a completed one made.
    void Release() const {
        const auto load = state;
        if (!load) return;
        load->pending.Dispose();
        if (std::exchange(load->done, false) && load->discard) load->discard(load->result);
        load->result = T();
    }

    bool await_ready() const { return IsDone() || !IsValid(); }
    void await_suspend(Routine::Coroutine caller) const {
        caller.promise().waitIsOver = [load = *this] { return load.await_ready(); };
    }
    T await_resume() const { return Result(); }

private:
    struct State {
        T result{};
        bool done = false;
        Subscription pending;
        std::function<void(const T&)> then;
        std::function<void(const T&)> discard;
    };

    std::shared_ptr<State> state;
};

/// Releasing it destroys the instance. Whole scenes are loaded and unloaded this way too.
using InstanceLoading = Loading<Handle<SceneObject>>;

template <class T>
Loading<std::shared_ptr<T>> LoadAsync(const AssetRef<T>& asset) {
    return Loading<std::shared_ptr<T>>([asset] { return asset.Load(); });
}

/// The result is null if a parent was given and has gone in the meantime.
InstanceLoading InstantiateAsync(const TemplateRef& original, Handle<SceneObject> parent = {});
InstanceLoading InstantiateAsync(const TemplateRef& original, Vec3 position, Quat rotation,
                                 Handle<SceneObject> parent = {});

} // namespace Engine
