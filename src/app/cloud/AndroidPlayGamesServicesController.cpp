/*
 * Keeps the sign-in to the games service and moves the autosave to and from its saved games.
 * OnAuthenticated obtains the client through which both saving and loading work, so neither
 * reaches the cloud before a successful sign-in. Both first open the autosave and go on in a
 * callback that holds its own copies of what it needs. A failure raises no error: a save is
 * dropped, and a load hands its caller a status and a null meta.
 */
#include "app/cloud/AndroidPlayGamesServicesController.h"

#include <fmt/chrono.h>

#include "app/cloud/AndroidPGSMeta.h"
#include "app/saves/SaveFile.h"
#include "core/time/ServerTimeController.h"

namespace Project {

namespace {

using Status = SavedGameRequestStatus;

constexpr TimeSpan CloudSavesInterval(40 * TimeSpan::TicksPerSecond);

// If copies from two devices conflict, the one with the longest playtime wins. That is why
// CreateAutosave has to store the playtime along with the bytes.
void OpenAutosave(ISavedGameClient& client, ISavedGameClient::Opened callback) {
    client.OpenWithAutomaticConflictResolution(AndroidPlayGamesServicesController::AutosaveName,
                                               DataSource::ReadCacheOrNetwork,
                                               ConflictResolutionStrategy::UseLongestPlaytime, std::move(callback));
}

// Drops the fraction of a second and formats in UTC with digits alone, so the text doesn't depend
// on locale or time zone. The epoch itself gives "01/01/1970 00:00:00".
std::string InvariantText(DateTime time) {
    const std::time_t seconds = (time - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(seconds));
}

} // namespace

void AndroidPlayGamesServicesController::Initialize() {
    Use<GamesService>().Activate({.enableSavedGames = true, .debugLog = true, .maxDataSize = SaveFile::MaxSize});
}

void AndroidPlayGamesServicesController::SignIn(SignInInteractivity mode) {
    if (isSigningIn || SignedIn.Value()) return;
    // Set before the request: if the callback ran before Authenticate returned, setting it
    // afterwards would leave it true and block later attempts.
    isSigningIn = true;
    Use<GamesService>().Authenticate(
        mode, [self = shared_from_this()](SignInStatus status) { self->OnAuthenticated(status); });
}

void AndroidPlayGamesServicesController::OnAuthenticated(SignInStatus status) {
    isSigningIn = false;
    if (status == SignInStatus::Success) {
        // The client comes before SignedIn, since those who react to the sign-in may ask for the
        // cloud save at once.
        savedGameClient = Use<GamesService>().SavedGames();
        SignedIn.Set(true);
    }
    // Set after a failure too, or the start-up step that waits for it would not end. It follows
    // SignedIn, so whoever it wakes sees the result.
    AnyAuthenticationCompleted.Set(true);
}

void AndroidPlayGamesServicesController::SignOut() {
    if (!SignedIn.Value() || isSigningIn) return;
    Use<GamesService>().SignOut();
    savedGameClient = nullptr;
    SignedIn.Set(false);
}

void AndroidPlayGamesServicesController::ForceReady() {
    // A running attempt is left to set the flag itself, with its real result.
    if (!isSigningIn) AnyAuthenticationCompleted.Set(true);
}

void AndroidPlayGamesServicesController::CreateAutosave(std::vector<std::uint8_t> data, TimeSpan totalPlaytime,
                                                        bool ignoreInterval, bool forceOverride) {
    if (!savedGameClient) return;
    const DateTime askedAt = ServerTimeController::Now();
    // Measured between the times of asking: 39 seconds after the last save a request is dropped,
    // and at 40 it goes on.
    if (!ignoreInterval && askedAt - lastCloudSave < CloudSavesInterval) return;

    OpenAutosave(*savedGameClient, [=, self = shared_from_this(), client = savedGameClient, data = std::move(data)](
                                       Status status, const SavedGameMetadata& opened) {
        // With 10 hours in the cloud, a save of 9 hours is dropped unless forced; one of equal
        // playtime is written.
        if (status != Status::Success || (TimeSpan(opened.playedTime) > totalPlaytime && !forceOverride)) return;
        const SavedGameMetadata updated{opened.name, totalPlaytime.Ticks(), InvariantText(ServerTimeController::Now())};
        client->CommitUpdate(updated, data, [self, askedAt](Status) { self->lastCloudSave = askedAt; });
    });
}

void AndroidPlayGamesServicesController::LoadAutosaveData(Loaded callback) {
    if (!savedGameClient) return callback(Status::AuthenticationError, nullptr);

    OpenAutosave(*savedGameClient, [callback = std::move(callback), client = savedGameClient](
                                       Status status, const SavedGameMetadata& opened) {
        if (status != Status::Success) return callback(status, nullptr);
        client->ReadBinaryData(opened, [callback](Status readStatus, std::vector<std::uint8_t> bytes) {
            // Opening a name that has no save yet creates an empty one, so success without bytes
            // means that there is none. The status stays Success then, and the caller has to check
            // the meta as well.
            const bool exists = readStatus == Status::Success && !bytes.empty();
            callback(readStatus, exists ? std::make_shared<AndroidPGSMeta>(std::move(bytes)) : nullptr);
        });
    });
}

} // namespace Project
