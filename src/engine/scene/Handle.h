#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/reactive/Subscription.h"

namespace Engine {

/// What handles share with their target; it outlives the target for as long as they do.
struct HandleCell {
    int holders = 1;
    bool alive = true;

    void Release();
};

/// Something that handles can point at, and that subscriptions can end with.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Lifetime& GetLifetime() { return lifetime; }

private:
    template <class>
    friend class Handle;

    HandleCell* cell = new HandleCell;
    Lifetime lifetime;
};

[[noreturn]] void ThrowNullHandle();

/// A weak pointer to a scene object, a behaviour or one of a behaviour's interfaces.
/// It reads as null once the target is gone, and following a null handle throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : Handle(target, target ? CellOf(target) : nullptr) {}
    Handle(const Handle& other) : Handle(other.target, other.cell) {}
    Handle(Handle&& other) noexcept : target(other.target), cell(std::exchange(other.cell, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get(), other.cell) {}
    ~Handle() {
        if (cell) cell->Release();
    }

    Handle& operator=(Handle other) noexcept {
        std::swap(target, other.target);
        std::swap(cell, other.cell);
        return *this;
    }

    T* Get() const { return cell && cell->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!cell || !cell->alive) ThrowNullHandle();
        return target;
    }

    /// The same target as another type, or null.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Handle;

    Handle(T* target, HandleCell* shared) : target(target), cell(target ? shared : nullptr) {
        if (cell) ++cell->holders;
    }

    static HandleCell* CellOf(T* target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return static_cast<const Tracked*>(target)->cell;
        } else {
            return dynamic_cast<const Tracked&>(*target).cell;
        }
    }

    T* target = nullptr;
    HandleCell* cell = nullptr;
};

} // namespace Engine
