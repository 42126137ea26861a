/*
 * Loads the asset that a database entry describes, by a route chosen from its load type. Entries
 * from the content index and entries with a reference both go through `FromIndex`, while bundled
 * ones depend on the loader's subclass. `Attempt` turns a failed load or a wrong type into null,
 * and the route's caller then logs what was missing. `AssetBundlesManager` holds the open bundles,
 * which outlive a single load if they were opened beforehand.
 */
#include "core/assets/AssetLoader.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/content/Bundle.h"
#include "engine/content/Content.h"
#include "engine/content/Loading.h"

namespace Core {
namespace {

/// Null for an asset of another type, and for a faulty one, whose fault is logged.
std::shared_ptr<Asset> Attempt(Wanted<Asset> wanted, const std::function<std::shared_ptr<Asset>()>& load) {
    // Stays null if `load` doesn't finish, so the caller can't tell a faulty asset from one of the
    // wrong type.
    std::shared_ptr<Asset> asset;
    AttemptLoad([&] { asset = load(); });
    return asset && wanted.fits(*asset) ? asset : nullptr;
}

// `Has` is asked first, so that an unknown id gives a plain null and no load is tried.
std::shared_ptr<Asset> FromIndex(const std::string& id, Wanted<Asset> wanted) {
    return Use<Content>().Has(id) ? Attempt(wanted, [&] { return Engine::LoadAsset(id); }) : nullptr;
}

} // namespace

std::shared_ptr<Bundle> AssetBundlesManager::LoadBundle(const std::string& name) {
    if (BundleLoaded(name)) return loadedBundles.at(name);
    // The parts are simply joined: the folder "/AssetBundles/" and the name "ui" give the content
    // folder's path followed by "/AssetBundles/ui".
    const std::string path = Use<Content>().MainFolder().string() + assetBundlesFolder + name;
    try {
        const auto bundle = std::make_shared<Bundle>(path);
        return loadedBundles[name] = bundle;
    } catch (const ContentError& fault) {
        Log::Warning("{}", fault.what());
        Log::Error("Не удается загрузить ассет бандл на пути {}", path);
        return nullptr;
    }
}

// Not a mere query: it first drops bundles that have been unloaded through another pointer to
// them. A name it then finds belongs to a loaded bundle, which is why `LoadBundle` may use `at`.
bool AssetBundlesManager::BundleLoaded(const std::string& name) {
    std::erase_if(loadedBundles, [](const auto& entry) { return !entry.second->IsLoaded(); });
    return loadedBundles.contains(name);
}

void AssetBundlesManager::UnloadBundle(const std::string& name, bool unloadAllObjects) {
    if (const auto entry = loadedBundles.extract(name)) entry.mapped()->Unload(unloadAllObjects);
}

std::shared_ptr<Asset> AssetLoader::LoadAsset(const AssetInfo* info, Wanted<Asset> wanted) {
    // `GetAssetInfo` gives null for an unknown id and has logged it by then.
    if (!info) return nullptr;
    switch (info->assetLoadType) {
        case AssetLoadType::AssetBundle: return LoadFromBundle(*info, wanted);
        case AssetLoadType::Resources: return LoadFromResources(*info, wanted);
        case AssetLoadType::Project: return LoadFromProject(*info, wanted);
    }
    return nullptr;
}

std::shared_ptr<Asset> AssetLoader::LoadFromProject(const AssetInfo& info, Wanted<Asset> wanted) {
    auto asset = FromIndex(info.asset.id, wanted);
    if (!asset) Log::Error("Ассет {} не является типом {}", info.assetId, TypeName(wanted.type));
    return asset;
}

std::shared_ptr<Asset> AssetLoader::LoadFromResources(const AssetInfo& info, Wanted<Asset> wanted) {
    auto asset = FromIndex(info.location, wanted);
    if (!asset) {
        Log::Error("Не загружается ассет из папки ресурсы {} {} или ассет не является типом {}", info.assetId,
                   info.location, TypeName(wanted.type));
    }
    return asset;
}

std::shared_ptr<Asset> RuntimeAssetLoader::LoadFromBundle(const AssetInfo& info, Wanted<Asset> wanted) {
    // Must be asked before `LoadBundle`, which adds the bundle and would make the answer true. It
    // decides whether the bundle is closed below or left open for further loads.
    const bool wasOpen = assetBundlesManager.BundleLoaded(info.location);
    const auto bundle = assetBundlesManager.LoadBundle(info.location);
    if (!bundle) return nullptr;

    auto asset = Attempt(wanted, [&] { return bundle->Load(info.assetId); });
    if (!asset) {
        Log::Error("Нет ассета {} в бандле {} или ассет не является типом {}", info.assetId, info.location,
                   TypeName(wanted.type));
    }
    if (!wasOpen) assetBundlesManager.UnloadBundle(info.location);
    return asset;
}

std::shared_ptr<Asset> EditorModeAssetLoader::LoadFromBundle(const AssetInfo& info, Wanted<Asset> wanted) {
    return FromIndex(info.asset.id, wanted);
}

} // namespace Core
