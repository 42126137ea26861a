#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <vector>

#include "engine/reactive/Subject.h"

namespace Engine {

/// A value that can be followed: a subscriber gets it at once, and again whenever it changes.
template <class T>
class Reactive : public Stream<T> {
public:
    Reactive() : Reactive(T()) {}
    explicit Reactive(T initial) : Reactive(std::make_shared<State>(std::move(initial))) {}
    Reactive(const Reactive&) = delete;
    Reactive& operator=(const Reactive&) = delete;

    const T& Value() const { return state->value; }

    /// Tells the subscribers unless the value is the same.
    void Set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (state->value == value) return;
        }
        SetAndNotify(std::move(value));
    }

    void SetAndNotify(T value) {
        state->value = value;
        state->changes.Emit(value);
    }

    /// Later values only.
    const Stream<T>& Changes() const { return state->changes; }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        Subject<T> changes;
    };

    explicit Reactive(std::shared_ptr<State> shared)
        : Stream<T>([weak = std::weak_ptr(shared)](Observer<T> observer) {
              const auto state = weak.lock();
              if (!state) return observer.Complete();
              // One observer serves both the first value and the later ones, since it may keep state.
              const auto out = std::make_shared<Observer<T>>(std::move(observer));
              out->Next(T(state->value));
              state->changes.Connect({[out](const T& value) { out->next(value); }, {}, out->subscription});
          }),
          state(std::move(shared)) {}

    std::shared_ptr<State> state;
};

/// A list that announces its changes, after making them.
template <class T>
class ReactiveList {
public:
    Subject<T> Added;
    Subject<T> Removed;
    Subject<> Cleared;
    Reactive<int> Count;

    const std::vector<T>& Items() const { return items; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    const T& operator[](std::size_t index) const { return items.at(index); }
    bool Contains(const T& item) const { return std::ranges::find(items, item) != items.end(); }

    void Add(T item) { Insert(items.size(), std::move(item)); }

    void Insert(std::size_t index, T item) {
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), item);
        Added.Emit(item);
        Recount();
    }

    bool Remove(T item) {
        const auto found = std::ranges::find(items, item);
        if (found == items.end()) return false;
        items.erase(found);
        Removed.Emit(item);
        Recount();
        return true;
    }

    void Clear() {
        items.clear();
        Cleared.Emit();
        Recount();
    }

private:
    void Recount() { Count.Set(static_cast<int>(items.size())); }

    std::vector<T> items;
};

} // namespace Engine
