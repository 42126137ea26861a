#pragma once

#include <filesystem>
#include <optional>

#include "engine/reactive/Subscription.h"
#include "engine/services/GamesService.h"

namespace Engine {

/// A games service whose cloud is a folder, so that a synced folder serves several machines. A saved game is one
/// file: a line of JSON with its metadata, then its bytes. The player stays signed out until they ask to sign in.
class FolderGamesService final : public GamesService, private ISavedGameClient {
public:
    FolderGamesService();

    void Activate(const Configuration& value) override { configuration = value; }
    void Authenticate(SignInInteractivity mode, std::function<void(SignInStatus)> callback) override;
    void SignOut() override;
    ISavedGameClient* SavedGames() override;

private:
    struct SavedGame {
        SavedGameMetadata metadata;
        Bytes bytes;
    };

    void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                             ConflictResolutionStrategy strategy, Opened callback) override;
    void ReadBinaryData(const SavedGameMetadata& opened, Read callback) override;
    void CommitUpdate(const SavedGameMetadata& updated, Bytes bytes, Committed callback) override;

    /// Does the work now, if it may be done, and says how it went.
    SavedGameRequestStatus Attempt(const std::string& name, const std::function<void()>& work) const;
    /// Of the saved game and the copies that syncing made of it in a conflict, the file of the one played longest,
    /// with its metadata; only the metadata of each is read.
    std::pair<std::filesystem::path, SavedGameMetadata> LongestPlayed(const std::string& name) const;
    /// The metadata of a whole saved game's file, whose bytes are as many as it says and no more than allowed.
    std::optional<SavedGameMetadata> ReadMetadata(const std::filesystem::path& file, const std::string& name) const;
    std::optional<SavedGame> ReadFile(const std::filesystem::path& file, const std::string& name) const;

    std::filesystem::path folder;
    Configuration configuration;
    bool signedIn = false;
    Lifetime answers;
};

} // namespace Engine
