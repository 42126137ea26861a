#pragma once

#include <functional>

#include "core/Namespaces.h"
#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "engine/reactive/Subscription.h"

namespace Engine {
class Behaviour;
}

/// Loads that run as routines of a host, and so end when its object is switched off. A failed one gives null.
namespace Project::AssetReferenceExtensions {

using ObjectCallback = std::function<void(const Handle<SceneObject>&)>;

/// Gives the template itself.
Subscription LoadGameObject(Behaviour& host, TemplateRef reference, ObjectCallback callback);
/// Gives an instance at the top of the scene, which the caller owns.
Subscription InstantiateGameObject(Behaviour& host, TemplateRef reference, Vec3 position, Quat rotation,
                                   ObjectCallback callback);

} // namespace Project::AssetReferenceExtensions
