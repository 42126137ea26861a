#pragma once

#include <functional>

#include "core/Namespaces.h"
#include "engine/scene/Behaviour.h"

namespace Core {

/// The nearest `T` above a behaviour's own object.
template <class T>
Handle<T> GetInUpperHierarchy(const Behaviour& behaviour) {
    const SceneObject* parent = behaviour.Object().Parent();
    return parent ? parent->GetInParents<T>() : nullptr;
}

/// Calls the action once, unless the host's object is switched off first.
Subscription InvokeAfterTime(Behaviour& host, std::function<void()> action, float seconds);

} // namespace Core
