/*
 * Queues released instances by asset id and hands them out again in the order they came.
 */
#include "core/assets/AssetPool.h"

#include <algorithm>

namespace Core {

void AssetPool::AddToPool(const std::string& id, SceneObject& instance) {
    auto& queue = pooledAssets[id];
    // An instance released twice is queued once, so two callers can't both be given it.
    if (instance.IsDoomed() || std::ranges::count(queue, Handle(&instance)) > 0) return;
    queue.emplace_back(&instance);
    instance.SetActive(false);
    instance.SetParent(&Object());
    instance.SetLocalPosition(Vec3(0));
}

Handle<SceneObject> AssetPool::Take(std::string_view id) {
    const auto found = pooledAssets.find(id);
    if (found == pooledAssets.end()) return {};
    for (auto& queue = found->second; !queue.empty();) {
        const Handle<SceneObject> instance = queue.front();
        // Destroyed or doomed instances are dropped on the way. The emptied queue stays, so
        // `HasQueue` remains true.
        queue.pop_front();
        if (instance && !instance->IsDoomed()) return instance;
    }
    return {};
}

} // namespace Core
