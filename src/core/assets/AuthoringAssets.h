#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/Namespaces.h"
#include "engine/content/Asset.h"
#include "engine/content/Fields.h"

// Assets for those who write content. The running game reads none of them.
namespace Core {

/// The values that some field of other assets may take.
class ChoicesAsset : public Asset {
public:
    void Describe(Fields& fields) override { fields(fieldName, values); }
    void Order() { std::ranges::sort(values); }
    const std::vector<std::string>& GetValues() const { return values; }

protected:
    explicit ChoicesAsset(const char* fieldName) : fieldName(fieldName) {}

private:
    const char* fieldName;
    std::vector<std::string> values;
};

/// The labels that assets may carry.
class AssetLabels final : public ChoicesAsset {
public:
    AssetLabels() : ChoicesAsset("labels") {}
};

/// Points at one asset.
class AssetInfoScriptableObject final : public Asset {
public:
    void Describe(Fields& fields) override { fields("asset", asset); }

    AssetRef<> asset;
};

} // namespace Core
