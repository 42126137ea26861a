#include "engine/services/FolderGamesService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Frame.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr auto SignedInKey = "gamesServiceSignedIn";
constexpr auto Extension = ".cloudsave";

bool IsNameCharacter(unsigned char c) {
    return std::isalnum(c);
}

/// Sync tools name a conflict's loser "Name (conflicted copy).cloudsave", "Name.sync-conflict-1.cloudsave" and so on.
bool IsVersionOf(const fs::path& file, const std::string& name) {
    const std::string stem = file.stem();
    return file.extension() == Extension && stem.starts_with(name) && !IsNameCharacter(stem[name.size()]);
}

} // namespace

FolderGamesService::FolderGamesService() : folder(Use<Settings>().cloudFolder) {
    if (folder.empty()) folder = Use<DataFolder>().Path() / "Cloud";
}

void FolderGamesService::Authenticate(SignInInteractivity mode, std::function<void(SignInStatus)> callback) {
    Frame::AfterFrames(1, [this, mode, callback = std::move(callback)] {
        if (mode == SignInInteractivity::CanPromptAlways) Use<Preferences>().SetInt(SignedInKey, 1);
        signedIn = Use<Preferences>().GetInt(SignedInKey) == 1;
        if (signedIn && configuration.debugLog) Log::Info("Signed in; saved games are in {}", folder.string());
        callback(signedIn ? SignInStatus::Success : SignInStatus::UiSignInRequired);
    }).AddTo(answers);
}

void FolderGamesService::SignOut() {
    signedIn = false;
    Use<Preferences>().SetInt(SignedInKey, 0);
}

ISavedGameClient* FolderGamesService::SavedGames() {
    return signedIn && configuration.enableSavedGames ? static_cast<ISavedGameClient*>(this) : nullptr;
}

void FolderGamesService::OpenWithAutomaticConflictResolution(const std::string& name, DataSource,
                                                             ConflictResolutionStrategy, Opened callback) {
    SavedGameMetadata metadata;
    const auto status = Attempt(name, [&] { metadata = LongestPlayed(name).metadata; });
    Frame::AfterFrames(1, [=] { callback(status, metadata); }).AddTo(answers);
}

void FolderGamesService::ReadBinaryData(const SavedGameMetadata& opened, Read callback) {
    Bytes bytes;
    const auto status = Attempt(opened.name, [&] { bytes = LongestPlayed(opened.name).bytes; });
    Frame::AfterFrames(1, [=] { callback(status, bytes); }).AddTo(answers);
}

void FolderGamesService::CommitUpdate(const SavedGameMetadata& updated, Bytes bytes, Committed callback) {
    const auto status = Attempt(updated.name, [&] {
        const fs::path file = folder / (updated.name + Extension);
        if (fs::exists(file) && !ReadFile(file, updated.name)) Files::SetAside(file);
        const nlohmann::json header{
            {"playedTime", updated.playedTime}, {"description", updated.description}, {"size", bytes.size()}};
        Files::WriteWhole(file, header.dump() + '\n' + std::string(bytes.begin(), bytes.end()));
    });
    Frame::AfterFrames(1, [=] { callback(status); }).AddTo(answers);
}

SavedGameRequestStatus FolderGamesService::Attempt(const std::string& name, const std::function<void()>& work) const {
    if (!signedIn) return SavedGameRequestStatus::AuthenticationError;
    if (name.empty() || !std::ranges::all_of(name, IsNameCharacter)) return SavedGameRequestStatus::BadInputError;
    try {
        work();
        return SavedGameRequestStatus::Success;
    } catch (const std::runtime_error& error) {
        Log::Warning("The cloud save is out of reach: {}", error.what());
        return SavedGameRequestStatus::InternalError;
    }
}

FolderGamesService::SavedGame FolderGamesService::LongestPlayed(const std::string& name) const {
    SavedGame best = ReadFile(folder / (name + Extension), name).value_or(SavedGame{{name}});
    if (!fs::exists(folder)) return best;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        auto copy = IsVersionOf(file, name) ? ReadFile(file, name) : std::nullopt;
        if (copy && copy->metadata.playedTime > best.metadata.playedTime) best = std::move(*copy);
    }
    return best;
}

std::optional<FolderGamesService::SavedGame> FolderGamesService::ReadFile(const fs::path& file,
                                                                          const std::string& name) {
    if (!fs::is_regular_file(file)) return std::nullopt;
    const Bytes content = Files::ReadBytes(file);
    const auto lineEnd = std::ranges::find(content, '\n');
    if (lineEnd == content.end()) return std::nullopt;
    try {
        const auto header = nlohmann::json::parse(content.begin(), lineEnd);
        SavedGame game{{name, header.at("playedTime"), header.at("description")}, Bytes(lineEnd + 1, content.end())};
        if (header.at("size") != game.bytes.size()) return std::nullopt;
        return game;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace Engine
