#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Runtime.h"

namespace Engine {

enum class SignInInteractivity { NoPrompt, CanPromptAlways, CanPromptOnce };
enum class SignInStatus { Success, UiSignInRequired };
enum class DataSource { ReadCacheOrNetwork };
enum class ConflictResolutionStrategy { UseLongestPlaytime };
enum class SavedGameRequestStatus { Success = 1, InternalError = -2, AuthenticationError = -3, BadInputError = -4 };

/// What the games service knows of a saved game beside its bytes.
struct SavedGameMetadata {
    std::string name;
    /// In 100 ns ticks.
    std::int64_t playedTime = 0;
    std::string description;
};

/// The games service's store of saved games. Every request is answered in a later frame.
class ISavedGameClient {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Opened = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using Read = std::function<void(SavedGameRequestStatus, Bytes)>;
    using Committed = std::function<void(SavedGameRequestStatus)>;

    virtual ~ISavedGameClient() = default;

    /// A saved game that was never written opens as an empty one.
    virtual void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                                     ConflictResolutionStrategy strategy, Opened callback) = 0;
    virtual void ReadBinaryData(const SavedGameMetadata& opened, Read callback) = 0;
    virtual void CommitUpdate(const SavedGameMetadata& updated, Bytes bytes, Committed callback) = 0;
};

/// The platform's player account.
class GamesService : public Module {
public:
    struct Configuration {
        bool enableSavedGames = false;
        bool debugLog = false;
        /// A saved game larger than this is damage, and is passed over without being read.
        std::uintmax_t maxDataSize = std::numeric_limits<std::uintmax_t>::max();
    };

    /// Configures the service and makes it the platform's social provider.
    virtual void Activate(const Configuration& configuration) = 0;
    /// Answers in a later frame.
    virtual void Authenticate(SignInInteractivity mode, std::function<void(SignInStatus)> callback) = 0;
    virtual void SignOut() = 0;
    /// Null unless signed in, with saved games enabled.
    virtual ISavedGameClient* SavedGames() = 0;
};

} // namespace Engine
