#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Scene.h"

namespace Core {

/// A behaviour of which the scene has one. A second removes itself when it is created.
template <class T>
class SingletonBehaviour : public Behaviour {
public:
    /// Null if the scene has none.
    static Handle<T> Instance() {
        if (!Runtime::Find<Scene>()) return {};
        Handle<T>& instance = Use<Slot>().instance;
        if (!instance) instance = FindInScene<T>();
        return instance;
    }

protected:
    /// An override calls this first.
    void OnCreated() override {
        Handle<T>& instance = Use<Slot>().instance;
        if (instance && instance != static_cast<T*>(this) && !instance->Object().IsDoomed()) return Remove();
        instance = static_cast<T*>(this);
    }

private:
    struct Slot final : Module {
        Handle<T> instance;
    };
};

} // namespace Core
