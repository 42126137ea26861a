#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/time/DateTime.h"
#include "engine/reactive/Reactive.h"
#include "engine/services/GamesService.h"

namespace Project {

class AndroidPGSMeta;

/// Signs in to the games service, and reads and writes the cloud autosave. Every failure of the service is quiet.
class AndroidPlayGamesServicesController final
    : public std::enable_shared_from_this<AndroidPlayGamesServicesController> {
public:
    using Loaded = std::function<void(SavedGameRequestStatus, std::shared_ptr<AndroidPGSMeta>)>;

    static constexpr auto AutosaveName = "PGSAutosave";

    void Initialize();

    /// Does nothing while an attempt runs or when signed in.
    void SignIn(SignInInteractivity mode);
    void SignOut();
    /// Lets those who wait for the first attempt go on without one.
    void ForceReady();

    /// At most once in 40 seconds, and never over a save that was played for longer, unless told otherwise.
    void CreateAutosave(std::vector<std::uint8_t> data, TimeSpan totalPlaytime, bool ignoreInterval,
                        bool forceOverride = false);
    /// The meta is null if there is no cloud save to be had. Signed out, it calls back at once.
    void LoadAutosaveData(Loaded callback);

    /// An attempt has finished or was skipped. It never goes back.
    Reactive<bool> AnyAuthenticationCompleted;
    Reactive<bool> SignedIn;

private:
    void OnAuthenticated(SignInStatus status);

    bool isSigningIn = false;
    ISavedGameClient* savedGameClient = nullptr;
    DateTime lastCloudSave{1945, 5, 9};
};

} // namespace Project
