/*
 * Filters pointer input by a list of scene objects: an object is accepted if it is listed or lies
 * within a listed one, so an empty list accepts nothing.
 */
#include "app/input/RestrictedInputModule.h"

#include <algorithm>

#include "app/input/InputInterfaces.h"

namespace Project {

void RestrictedInputModule::AddAllowed(const Handle<SceneObject>& object) {
    // A null or already listed object returns here, so a repeated add does not call OnAllowed
    // again.
    if (!object || std::ranges::count(allowedGameObjects, object) > 0) return;
    allowedGameObjects.push_back(object);
    for (const auto& part : object->GetAllInChildren<IRestricted>()) part->OnAllowed();
}

void RestrictedInputModule::RemoveAllowed(const Handle<SceneObject>& object) {
    if (!object || std::erase(allowedGameObjects, object) == 0) return;
    for (const auto& part : object->GetAllInChildren<IRestricted>()) part->OnRestricted();
}

bool RestrictedInputModule::Accepts(const SceneObject& object) const {
    return std::ranges::any_of(allowedGameObjects, [&](const auto& allowed) {
        return allowed && (allowed == &object || object.IsWithin(*allowed));
    });
}

void RestrictedInputModule::OnDisable() {
    PointerInputModule::OnDisable();
    // The list is emptied without OnRestricted calls, so objects must be added again after a
    // disable.
    allowedGameObjects.clear();
}

} // namespace Project
