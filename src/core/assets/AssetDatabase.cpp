/*
 * Turns the written entries and the content index into lookup tables by id, label and type.
 * `BuildTables` sends both sources through `Enter`, which files an entry and has `Label` add its
 * id under each of its labels. The queries call `FollowContent` first, so they also answer for
 * content that was added after the last build.
 */
#include "core/assets/AssetDatabase.h"

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace Core {

void AssetInfo::Describe(Fields& fields) {
    fields("assetId", assetId);
    fields.Optional("assetLoadType", assetLoadType);
    fields.Optional("location", location);
    fields.Optional("asset", asset);
    fields.Optional("assetLabels", assetLabels);
    fields.Optional("type", type);
}

void GameAssetsDatabaseScriptableObject::Describe(Fields& fields) {
    fields.Optional("assetInfos", assetInfos);
}

void GameAssetsDatabaseScriptableObject::BuildTables() {
    assetTable.clear();
    uniqueAssetIdsByType.clear();
    // "all" goes into both tables beforehand, so `Label` finds it present and doesn't append it
    // again, and it stays at the front.
    assetIdsByLabel = {{std::string(AllLabel), {}}};
    assetLabels = {std::string(AllLabel)};

    const Content& content = Use<Content>();
    for (const AssetInfo& info : assetInfos) Enter(info);
    for (const Content::Listing& listing : content.List()) {
        // A written entry wins over the index. Without this skip `Enter` would throw for the
        // second listing of the id.
        if (assetTable.contains(listing.id)) continue;
        Enter({listing.id, AssetLoadType::Resources, listing.id, {listing.id}, listing.labels, listing.type});
    }
    indexedCount = content.Size();
}

void GameAssetsDatabaseScriptableObject::FollowContent() {
    // A changed number of entries in the index triggers the rebuild. It empties the tables, so a
    // pointer from an earlier `GetAssetInfo` must not be kept across later queries.
    if (indexedCount != Use<Content>().Size()) BuildTables();
}

void GameAssetsDatabaseScriptableObject::Enter(const AssetInfo& info) {
    if (!assetTable.emplace(info.assetId, info).second) {
        throw ContentError(fmt::format("The asset database lists \"{}\" twice", info.assetId));
    }
    Label(info.assetId, AllLabel);
    for (const std::string& label : info.assetLabels) {
        Label(info.assetId, label);
        if (label != UniqueLabel) continue;
        const auto [other, isFirst] = uniqueAssetIdsByType.emplace(info.type, info.assetId);
        if (!isFirst) {
            throw ContentError(
                fmt::format("\"{}\" and \"{}\" are both the unique {}", other->second, info.assetId, info.type));
        }
    }
}

// For a first asset "a" with the label "hud", `assetLabels` becomes "all", "hud", and both labels
// list "a".
void GameAssetsDatabaseScriptableObject::Label(const std::string& id, std::string_view label) {
    const auto [entry, isNew] = assetIdsByLabel.try_emplace(std::string(label));
    if (isNew) assetLabels.push_back(entry->first);
    entry->second.push_back(id);
}

const AssetInfo* GameAssetsDatabaseScriptableObject::GetAssetInfo(std::string_view id) {
    FollowContent();
    if (const auto found = assetTable.find(id); found != assetTable.end()) return &found->second;
    Log::Error("Нет информации об ассете в базе {}", id);
    return nullptr;
}

std::string GameAssetsDatabaseScriptableObject::GetUniqueAssetId(const std::string& type) {
    FollowContent();
    if (const auto found = uniqueAssetIdsByType.find(type); found != uniqueAssetIdsByType.end()) return found->second;
    Log::Error(
        "Нет уникального ассета в базе для типа {} Нужно пометить ассет этого типа Ассет Лейблом Unique и "
        "пересобрать базу ассетов",
        type);
    // The empty id makes `AssetSystem::FindObject` return null without a second message.
    return {};
}

std::vector<std::string> GameAssetsDatabaseScriptableObject::GetAssetIdsByLabel(std::string_view label) {
    FollowContent();
    const auto found = assetIdsByLabel.find(label);
    return found == assetIdsByLabel.end() ? std::vector<std::string>() : found->second;
}

const std::vector<std::string>& GameAssetsDatabaseScriptableObject::AssetLabels() {
    FollowContent();
    return assetLabels;
}

} // namespace Core
