#pragma once

#include <string>
#include <vector>

#include "core/Namespaces.h"
#include "engine/scene/Behaviour.h"

namespace Core {

/// Lists the bundles to open for the warm-up, and those to close after it.
class AssetBundleCacheCreator final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> cachedAssetBundles;
    std::vector<std::string> unloadAssetBundles;
};

/// Names an asset. The label only tells a reader which group it is from.
struct AssetPick {
    std::string label;
    std::string assetId;

    void Describe(Fields& fields);
};

/// Lists the assets to load ahead of their first use.
class AssetCacheCreator final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    std::vector<AssetPick> assetsToLoad;
};

/// How many instances of a template the pool starts with.
struct AssetToPoolInfo : AssetPick {
    int amount = 0;

    void Describe(Fields& fields);
};

/// Lists the instances to make ahead of their first use.
class AssetPoolCreator final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    std::vector<AssetToPoolInfo> assetsToPool;
};

/// Warms the asset system up as the three lists beside it say. Any of them may be missing.
class AssetSystemInitializer final : public Behaviour {
    void OnStart() override;
};

} // namespace Core
