#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <typeinfo>

namespace Project {

/// What an element is shown for or an effect is played with: nothing, a value, a shared object or a scene thing.
///     if (const auto location = context.As<std::shared_ptr<LocationInstance>>()) ...
///     const auto page = context.As<Page>().value_or(Page::Heroes);
class Context {
public:
    Context() = default;
    Context(std::nullptr_t) {}

    template <class T>
    Context(T value) : Context(std::make_shared<T>(std::move(value))) {
        static_assert(!std::is_pointer_v<T>, "Pass a shared pointer or a handle");
    }
    template <class T>
    Context(std::shared_ptr<T> shared) {
        if (shared) PointAt(*shared);
        owner = std::move(shared);
    }
    template <class T>
    Context(const Handle<T>& handle) : tracked(handle.template As<Tracked>()) {
        if (handle) PointAt(*handle);
    }

    bool IsEmpty() const { return !owner && !tracked; }

    /// For a `shared_ptr` or a `Handle`: the object as any of its classes or interfaces, or null.
    /// For a value: an optional copy. A plain integer also stands for an enum's member.
    template <class T>
    auto As() const {
        return Take(static_cast<T*>(nullptr));
    }
    template <class T>
    bool Is() const {
        return static_cast<bool>(As<T>());
    }
    /// Throws when the context is something else.
    template <class T>
    T Require() const {
        auto found = As<T>();
        if (!found) ThrowMismatch(typeid(T));
        if constexpr (std::same_as<decltype(found), T>) {
            return found;
        } else {
            return *found;
        }
    }

private:
    template <class T>
    void PointAt(const T& target) {
        type = &typeid(target);
        if constexpr (std::is_polymorphic_v<T>) {
            object = dynamic_cast<const void*>(&target);
        } else {
            object = &target;
        }
    }

    template <class T>
    std::shared_ptr<T> Take(std::shared_ptr<T>*) const {
        T* found = owner ? static_cast<T*>(Find(typeid(T))) : nullptr;
        return found ? std::shared_ptr<T>(owner, found) : nullptr;
    }
    template <class T>
    Handle<T> Take(Handle<T>*) const {
        return tracked.As<T>();
    }
    template <class T>
    std::optional<T> Take(T*) const {
        if (const void* found = Find(typeid(T))) return *static_cast<const T*>(found);
        if constexpr (std::is_enum_v<T>) {
            if (const auto number = As<int>()) return static_cast<T>(*number);
        }
        return std::nullopt;
    }

    void* Find(const std::type_info& wanted) const;
    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::shared_ptr<const void> owner;
    Handle<Tracked> tracked;
    /// The whole object and its true class, whatever it was passed as.
    const void* object = nullptr;
    const std::type_info* type = nullptr;
};

} // namespace Project
