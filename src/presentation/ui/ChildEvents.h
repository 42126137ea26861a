#pragma once

#include "core/Namespaces.h"
#include "engine/scene/SceneObject.h"

namespace Project {

/// Hears the clicks of the elements of one type below it.
template <class T>
class IChildClickHandler {
public:
    virtual ~IChildClickHandler() = default;
    virtual void OnChildClick(T& child) = 0;
};

/// Calls every `Handler` of the nearest ancestor that has one.
template <class Handler, class Call>
void NotifyNearestAncestor(const SceneObject& from, Call call) {
    for (const SceneObject* ancestor = from.Parent(); ancestor; ancestor = ancestor->Parent()) {
        const auto handlers = ancestor->GetAll<Handler>();
        for (const auto& handler : handlers) call(*handler);
        if (!handlers.empty()) return;
    }
}

/// Reports a click on `child` to the nearest `IChildClickHandler` of its type.
template <class T>
void ReportChildClick(T& child) {
    NotifyNearestAncestor<IChildClickHandler<T>>(child.Object(), [&](auto& handler) { handler.OnChildClick(child); });
}

} // namespace Project
