/*
 * Loads assets and fills the pool when the scene object starts, following lists kept in behaviours
 * on the same object. The lists are plain data, and `OnStart` passes their entries to the asset
 * system and its bundle manager. The asset system must exist and be initialized by then.
 */
#include "core/assets/AssetWarmUp.h"

#include "core/assets/AssetLoader.h"
#include "engine/content/Fields.h"

namespace Core {

void AssetBundleCacheCreator::Describe(Fields& fields) {
    fields.Optional("cachedAssetBundles", cachedAssetBundles);
    fields.Optional("unloadAssetBundles", unloadAssetBundles);
}

void AssetPick::Describe(Fields& fields) {
    fields.Optional("label", label);
    fields("assetId", assetId);
}

void AssetCacheCreator::Describe(Fields& fields) {
    fields("assetsToLoad", assetsToLoad);
}

void AssetToPoolInfo::Describe(Fields& fields) {
    AssetPick::Describe(fields);
    fields("amount", amount);
}

void AssetPoolCreator::Describe(Fields& fields) {
    fields("assetsToPool", assetsToPool);
}

void AssetSystemInitializer::OnStart() {
    AssetSystem& system = *AssetSystem::Instance();
    AssetBundlesManager& bundles = AssetSystem::Loader().assetBundlesManager;
    const auto bundleCache = Object().Get<AssetBundleCacheCreator>();

    // Bundles are opened first because the run-time loader leaves an open bundle open. Loads from
    // it below then share one opening.
    if (bundleCache) {
        for (const std::string& name : bundleCache->cachedAssetBundles) bundles.LoadBundle(name);
    }
    if (const auto cache = Object().Get<AssetCacheCreator>()) {
        for (const AssetPick& pick : cache->assetsToLoad) system.CashAsset(pick.assetId);
    }
    if (const auto pool = Object().Get<AssetPoolCreator>()) {
        for (const AssetToPoolInfo& info : pool->assetsToPool) system.InstantiateToPool(info.assetId, info.amount);
    }
    // Comes last, after the loads that use the bundles. A bundle that is opened above but not
    // listed here stays open.
    if (bundleCache) {
        for (const std::string& name : bundleCache->unloadAssetBundles) bundles.UnloadBundle(name);
    }
}

} // namespace Core
