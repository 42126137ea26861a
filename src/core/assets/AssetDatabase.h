#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Namespaces.h"
#include "engine/base/Enum.h"
#include "engine/content/Asset.h"

namespace Core {

/// Where the run-time loader gets an asset: a bundle file, the content index, or the entry's own reference.
NAMED_ENUM(AssetLoadType, std::int32_t, AssetBundle = 0, Resources, Project);

/// One entry of the asset database.
struct AssetInfo {
    std::string assetId;
    AssetLoadType assetLoadType = AssetLoadType::AssetBundle;
    /// The bundle's name, or the id in the content index.
    std::string location;
    AssetRef<> asset;
    std::vector<std::string> assetLabels;
    std::string type;

    void Describe(Fields& fields);
};

/// Lists every asset: first the entries written in it, which only bundled assets need, then the whole content index.
class GameAssetsDatabaseScriptableObject final : public Asset {
public:
    static constexpr std::string_view AllLabel = "all";
    static constexpr std::string_view UniqueLabel = "Unique";

    void Describe(Fields& fields) override;
    void OnLoaded(const Node&) override { BuildTables(); }

    /// Throws `ContentError` for an id that is listed twice, and for two unique assets of one type.
    void BuildTables();

    /// Logs and gives null for an unknown id.
    const AssetInfo* GetAssetInfo(std::string_view id);
    /// Logs and gives an empty id if there is none.
    std::string GetUniqueAssetId(const std::string& type);
    std::vector<std::string> GetAssetIdsByLabel(std::string_view label);
    /// "all", and then the others in the order of their first use.
    const std::vector<std::string>& AssetLabels();

private:
    void FollowContent();
    void Enter(const AssetInfo& info);
    void Label(const std::string& id, std::string_view label);

    std::vector<AssetInfo> assetInfos;

    std::map<std::string, AssetInfo, std::less<>> assetTable;
    std::map<std::string, std::vector<std::string>, std::less<>> assetIdsByLabel;
    std::map<std::string, std::string> uniqueAssetIdsByType;
    std::vector<std::string> assetLabels;
    std::size_t indexedCount = 0;
};

} // namespace Core
