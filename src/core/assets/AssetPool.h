#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "core/utilities/SingletonBehaviour.h"

namespace Core {

/// Keeps released instances under its object, switched off, until they are wanted again.
class AssetPool final : public SingletonBehaviour<AssetPool> {
public:
    /// Does nothing for an instance that is waiting here already.
    void AddToPool(const std::string& id, SceneObject& instance);
    /// The instance that has waited longest, or null.
    Handle<SceneObject> Take(std::string_view id);
    /// Whether any instance of the asset has ever been here.
    bool HasQueue(std::string_view id) const { return pooledAssets.contains(id); }

private:
    std::map<std::string, std::deque<Handle<SceneObject>>, std::less<>> pooledAssets;
};

} // namespace Core
