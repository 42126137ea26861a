/*
 * Implements disposal that happens once: copies of a handle share one state, whose teardowns run
 * in the order they were added. The state turns inactive before they run, so disposing again from
 * within a teardown does nothing.
 */
#include "engine/reactive/Subscription.h"

#include <utility>

namespace Engine {

Subscription Subscription::Open() {
    Subscription subscription;
    subscription.state = std::make_shared<State>();
    return subscription;
}

Subscription Subscription::Open(std::function<void()> onDispose) {
    Subscription subscription = Open();
    subscription.OnDispose(std::move(onDispose));
    return subscription;
}

void Subscription::Dispose() const {
    if (!IsActive()) return;
    state->active = false;
    // A teardown may destroy this handle.
    const auto teardowns = std::exchange(state->teardowns, {});
    for (const auto& teardown : teardowns) teardown();
}

void Subscription::OnDispose(std::function<void()> teardown) const {
    if (!IsActive()) return teardown();
    state->teardowns.push_back(std::move(teardown));
}

Subscription Subscription::Child() const {
    Subscription child = Open();
    // The parent holds the child and not the reverse, so a child can end early without ending its
    // parent.
    OnDispose([child] { child.Dispose(); });
    return child;
}

Subscription Subscription::AddTo(Lifetime& lifetime) const {
    lifetime.Add(*this);
    return *this;
}

void Lifetime::Add(Subscription subscription) {
    if (ended) return subscription.Dispose();
    if (!subscription.IsActive()) return;
    // Sweeping in place of growing keeps a long-lived owner from collecting finished subscriptions.
    if (subscriptions.size() == subscriptions.capacity()) {
        // With 8 held in room for 8 and 5 of them over, 3 stay and nothing grows; with none over,
        // the room doubles to 16.
        std::erase_if(subscriptions, [](const Subscription& held) { return !held.IsActive(); });
        subscriptions.reserve(subscriptions.size() * 2);
    }
    subscriptions.push_back(std::move(subscription));
}

void Lifetime::Clear() {
    for (const Subscription& subscription : std::exchange(subscriptions, {})) subscription.Dispose();
}

void Lifetime::End() {
    // Set before clearing, so that whatever a teardown adds is disposed at once.
    ended = true;
    Clear();
}

} // namespace Engine
