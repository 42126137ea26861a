/*
 * Offers sign-in and saved games on top of an ordinary folder, which a sync tool may share between
 * machines. A saved game is a file with one line of JSON metadata followed by the raw bytes.
 * Requests go through Attempt, which checks sign-in and name and turns errors into a status; the
 * disk work happens at once, but the answer comes a frame later. Where several copies of a game
 * exist, the one with the longest played time is used for opening and reading.
 */
#include "engine/services/FolderGamesService.h"

#include <algorithm>
#include <fstream>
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
/// The metadata line is a few dozen characters; a longer one is no saved game's.
constexpr std::size_t MaxHeaderSize = 4096;

// Takes an unsigned char because std::isalnum is undefined for negative values. Names made only of
// these characters can't contain a separator or a dot, so they can't lead out of the folder.
bool IsNameCharacter(unsigned char c) {
    return std::isalnum(c);
}

/// Sync tools name a conflict's loser "Name (conflicted copy).cloudsave", "Name.sync-conflict-1.cloudsave" and so on.
bool IsVersionOf(const fs::path& file, const std::string& name) {
    const std::string stem = file.stem();
    // For the name "Save", "Save (conflicted copy)" matches because a space follows, and "Save2"
    // does not. When the stem is the name itself, indexing at its size yields the terminating
    // null, which also counts as a match. The starts_with test must come first to keep the index
    // in range.
    return file.extension() == Extension && stem.starts_with(name) && !IsNameCharacter(stem[name.size()]);
}

} // namespace

FolderGamesService::FolderGamesService() : folder(Use<Settings>().cloudFolder) {
    if (folder.empty()) folder = Use<DataFolder>().Path() / "Cloud";
}

void FolderGamesService::Authenticate(SignInInteractivity mode, std::function<void(SignInStatus)> callback) {
    Frame::AfterFrames(1, [this, mode, callback = std::move(callback)] {
        // Asking with a prompt always succeeds and is remembered. The other modes succeed only if
        // that mark is still set, and SignOut clears it.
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

// The data source and strategy are ignored, since LongestPlayed settles conflicts. A game that
// doesn't exist yet opens with success and metadata holding just its name.
void FolderGamesService::OpenWithAutomaticConflictResolution(const std::string& name, DataSource,
                                                             ConflictResolutionStrategy, Opened callback) {
    SavedGameMetadata metadata;
    const auto status = Attempt(name, [&] { metadata = LongestPlayed(name).second; });
    Frame::AfterFrames(1, [=] { callback(status, metadata); }).AddTo(answers);
}

void FolderGamesService::ReadBinaryData(const SavedGameMetadata& opened, Read callback) {
    Bytes bytes;
    const auto status = Attempt(opened.name, [&] {
        // Chooses the file afresh instead of relying on what was opened. If no copy is readable,
        // the answer is still success, with no bytes.
        const fs::path file = LongestPlayed(opened.name).first;
        if (auto game = file.empty() ? std::nullopt : ReadFile(file, opened.name)) bytes = std::move(game->bytes);
    });
    Frame::AfterFrames(1, [status, callback, bytes = std::move(bytes)] { callback(status, bytes); }).AddTo(answers);
}

void FolderGamesService::CommitUpdate(const SavedGameMetadata& updated, Bytes bytes, Committed callback) {
    const auto status = Attempt(updated.name, [&] {
        const fs::path file = folder / (updated.name + Extension);
        // A file that can't be read as a saved game is put aside rather than overwritten.
        if (fs::exists(file) && !ReadMetadata(file, updated.name)) Files::SetAside(file);
        // The size lets ReadMetadata recognise a file that has arrived only in part. The dump has
        // no raw line breaks, so the first one in the file ends the header.
        const nlohmann::json header{
            {"playedTime", updated.playedTime}, {"description", updated.description}, {"size", bytes.size()}};
        Files::WriteWhole(file, header.dump() + '\n' + std::string(bytes.begin(), bytes.end()));
    });
    Frame::AfterFrames(1, [=] { callback(status); }).AddTo(answers);
}

// Runs the work only for a signed-in player and a name of letters and digits. Filesystem errors
// derive from std::runtime_error and become InternalError; exceptions of other kinds pass through.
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

// Returns an empty path if no copy is readable, which ReadBinaryData tests for. The plain file is
// read first and a copy must be strictly longer, so at 250 against 250 the plain file stays, while
// a copy with 250 beats a plain file with 100.
std::pair<fs::path, SavedGameMetadata> FolderGamesService::LongestPlayed(const std::string& name) const {
    fs::path bestFile = folder / (name + Extension);
    auto best = ReadMetadata(bestFile, name);
    if (!best) bestFile.clear();
    // Iterating over a folder that doesn't exist would throw and turn a first start into an error.
    if (!fs::exists(folder)) return {bestFile, best.value_or(SavedGameMetadata{name})};
    for (const fs::path& file : fs::directory_iterator(folder)) {
        const auto copy = IsVersionOf(file, name) ? ReadMetadata(file, name) : std::nullopt;
        if (copy && (!best || copy->playedTime > best->playedTime)) {
            best = copy;
            bestFile = file;
        }
    }
    return {bestFile, best.value_or(SavedGameMetadata{name})};
}

std::optional<SavedGameMetadata> FolderGamesService::ReadMetadata(const fs::path& file, const std::string& name) const {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const std::uintmax_t fileSize = fs::file_size(file, error);
    std::ifstream stream(file, std::ios::binary);
    std::string line(MaxHeaderSize, '\0');
    stream.getline(line.data(), static_cast<std::streamsize>(line.size()));
    // The fail bit means that no line break came within the buffer, and end of file that there was
    // none at all.
    if (error || !stream || stream.eof()) return std::nullopt;
    // gcount includes the line break, which getline takes but doesn't store.
    line.resize(static_cast<std::size_t>(stream.gcount()) - 1);
    try {
        const auto header = nlohmann::json::parse(line);
        const std::uintmax_t size = header.at("size");
        // With a header of 60 characters and a size of 1000, the file must have exactly 1061
        // bytes. A file cut short or with something appended is refused.
        if (size > configuration.maxDataSize || fileSize != line.size() + 1 + size) return std::nullopt;
        return SavedGameMetadata{name, header.at("playedTime"), header.at("description")};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::optional<FolderGamesService::SavedGame> FolderGamesService::ReadFile(const fs::path& file,
                                                                          const std::string& name) const {
    if (!ReadMetadata(file, name)) return std::nullopt;
    // The limit fits the largest file that ReadMetadata accepts: 4095 characters of header, a line
    // break and the data.
    Bytes content = Files::ReadBytes(file, configuration.maxDataSize + MaxHeaderSize);
    const auto lineEnd = std::ranges::find(content, '\n');
    if (lineEnd == content.end()) return std::nullopt;
    try {
        // The header is parsed again from these bytes, because the file may have changed since
        // ReadMetadata looked at it. The size is compared again below for the same reason.
        const auto header = nlohmann::json::parse(content.begin(), lineEnd);
        SavedGameMetadata metadata{name, header.at("playedTime"), header.at("description")};
        // The bytes stay where they were read, so that a saved game is never held twice.
        content.erase(content.begin(), lineEnd + 1);
        if (header.at("size") != content.size()) return std::nullopt;
        return SavedGame{std::move(metadata), std::move(content)};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace Engine
