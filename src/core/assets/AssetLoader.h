#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/assets/AssetDatabase.h"
#include "core/assets/AssetSystem.h"

namespace Engine {
class Bundle;
}

namespace Core {

/// Keeps the bundle files that are open.
class AssetBundlesManager {
public:
    /// The folder is within the content folder, and is given with both its slashes.
    explicit AssetBundlesManager(std::string assetBundlesFolder) : assetBundlesFolder(std::move(assetBundlesFolder)) {}

    /// Logs and gives null if the file can't be read.
    std::shared_ptr<Bundle> LoadBundle(const std::string& name);
    bool BundleLoaded(const std::string& name);
    void UnloadBundle(const std::string& name, bool unloadAllObjects = false);

private:
    std::string assetBundlesFolder;
    std::map<std::string, std::shared_ptr<Bundle>> loadedBundles;
};

/// Gets the asset of a database entry. What it can't get comes back null.
class AssetLoader {
public:
    explicit AssetLoader(std::string assetBundlesFolder) : assetBundlesManager(std::move(assetBundlesFolder)) {}
    virtual ~AssetLoader() = default;

    std::shared_ptr<Asset> LoadAsset(const AssetInfo* info, Wanted<Asset> wanted);

    AssetBundlesManager assetBundlesManager;

private:
    static std::shared_ptr<Asset> LoadFromProject(const AssetInfo& info, Wanted<Asset> wanted);
    static std::shared_ptr<Asset> LoadFromResources(const AssetInfo& info, Wanted<Asset> wanted);
    virtual std::shared_ptr<Asset> LoadFromBundle(const AssetInfo& info, Wanted<Asset> wanted) = 0;
};

/// Reads bundled assets from their files. A bundle that was not open is closed again.
class RuntimeAssetLoader final : public AssetLoader {
public:
    using AssetLoader::AssetLoader;

private:
    std::shared_ptr<Asset> LoadFromBundle(const AssetInfo& info, Wanted<Asset> wanted) override;
};

/// Takes bundled assets from their entries' references, so that the game runs before any bundle is packed.
class EditorModeAssetLoader final : public AssetLoader {
public:
    using AssetLoader::AssetLoader;

private:
    std::shared_ptr<Asset> LoadFromBundle(const AssetInfo& info, Wanted<Asset> wanted) override;
};

} // namespace Core
