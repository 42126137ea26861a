#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Lifetime;

/// A handle to something that goes on until it is disposed: a subscription, a routine, a delay.
/// Copies are the same subscription, and dropping them ends nothing.
class Subscription {
public:
    /// Stands for nothing, and so is already over.
    Subscription() = default;
    static Subscription Open();
    static Subscription Open(std::function<void()> onDispose);

    bool IsActive() const { return state && state->active; }
    void Dispose() const;
    /// Runs `teardown` on disposal, or now if that has happened.
    void OnDispose(std::function<void()> teardown) const;
    /// A new subscription that ends with this one, or earlier.
    Subscription Child() const;

    Subscription AddTo(Lifetime& lifetime) const;
    /// Ends with a scene object, a behaviour, or anything else that has a `GetLifetime`.
    template <class Owner>
    Subscription AddTo(Owner& owner) const {
        return AddTo(owner.GetLifetime());
    }

private:
    struct State {
        bool active = true;
        std::vector<std::function<void()>> teardowns;
    };

    std::shared_ptr<State> state;
};

/// Owns subscriptions, and disposes them when it is cleared, ended or destroyed.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    void Add(Subscription subscription);
    /// Disposes what it holds and stays usable.
    void Clear();
    /// Disposes what it holds and, at once, whatever is added later.
    void End();
    bool HasEnded() const { return ended; }

private:
    std::vector<Subscription> subscriptions;
    bool ended = false;
};

} // namespace Engine
