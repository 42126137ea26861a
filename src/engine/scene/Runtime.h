#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"

namespace Engine {

/// A service of which a runtime has at most one, reached with `Use<T>()`. State that would be static lives in one.
class Module {
public:
    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    virtual ~Module() = default;

    /// Lets go of the game while the scene and every other module still exist. The newest module goes first.
    virtual void Shutdown() {}
};

/// One run of the engine: its clock, its chance and its modules. Only one exists at a time.
class Runtime {
public:
    Runtime(Clock& clock, std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    /// Runs one frame of the given length. Drawing is not part of it.
    void Step(float seconds);

    /// Makes a module that needs arguments, or puts `Made` in the place of the interface `T`.
    template <class T, class Made = T, class... Args>
    Made& Add(Args&&... args) {
        auto module = std::make_unique<Made>(std::forward<Args>(args)...);
        Made& made = *module;
        slot<T> = &made;
        modules.push_back({std::move(module), [] { slot<T> = nullptr; }});
        return made;
    }

    /// The module, if there is a runtime and it has one. For destructors and optional services.
    template <class T>
    static T* Find() {
        return slot<T>;
    }

    [[noreturn]] static void ThrowMissingModule(const std::type_info& type);

    Clock& clock;
    Random chance;

private:
    struct Entry {
        std::unique_ptr<Module> module;
        void (*forget)();
    };

    template <class T>
    static inline T* slot = nullptr;

    std::vector<Entry> modules;
};

/// The runtime's module of a type. One that needs no arguments is made on first use.
template <class T>
T& Use() {
    if (T* module = Runtime::Find<T>()) return *module;
    if constexpr (std::is_default_constructible_v<T>) {
        return Runtime::Current().Add<T>();
    } else {
        Runtime::ThrowMissingModule(typeid(T));
    }
}

/// The game's one random generator.
inline Random& Chance() {
    return Runtime::Current().chance;
}

inline const Clock& RealClock() {
    return Runtime::Current().clock;
}

} // namespace Engine
