/*
 * Loads, checks and saves the state that belongs to the application rather than to one game.
 * Loading falls back to a fresh state when the file is absent or can't be read, so start-up goes
 * on either way. Saving reports each outcome to SaveFailures.
 */
#include "app/startup/ApplicationState.h"

#include "app/AppServices.h"
#include "app/saves/SaveFailures.h"
#include "app/saves/SaveFile.h"
#include "core/entities/CoreComponents.h"
#include "core/serialization/BinarySerializer.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace Project {

namespace {

/// Start-up has no way round a user-data entity that can't be initialized, so such a file counts as unreadable.
void CheckUserData(const Dimension& application) {
    const auto entities = application.GetEntitiesByType(TypeAlias::UserDataController);
    // No user at all is accepted, since the loop below then has nothing to check.
    if (entities.size() > 1) throw SerializationError("There is more than one user");
    for (const EntityPtr& user : entities) {
        const auto initialized = user->Get<InitializedComponent>();
        // A user without the component passes; one with it must ask for no game object and list no
        // controllers.
        if (initialized && (initialized->involveGameObject || !initialized->initializedControllers.empty())) {
            throw SerializationError("The user data asks for what it never has");
        }
    }
}

// Returns null both for a missing file and for one that fails to load; only the failure is logged.
std::shared_ptr<ApplicationState> TryLoad() {
    try {
        const auto path = App::UserDataPath();
        // It holds less than a save, so what a save may not outgrow is plenty for it too.
        if (std::filesystem::exists(path))
            return BinarySerializer::LoadFromBytes<ApplicationState>(Files::ReadBytes(path, SaveFile::MaxSize));
    } catch (const std::exception& error) {
        Log::Error(
            "Не удается загрузить ApplicationState, скорее всего сейв был произведен в устаревшей версии игры. {}",
            error.what());
    }
    return nullptr;
}

} // namespace

void ApplicationState::SaveBinary(BinaryWriter& writer) const {
    writer.Write(application);
}

void ApplicationState::LoadBinary(BinaryReader& reader) {
    reader.Read(application);
    if (application->Name() != DimensionName::Application) throw SerializationError("It holds the wrong dimension");
    // Run while still loading, so that a throw here reaches TryLoad's handler and the file is
    // given up as a whole.
    CheckUserData(*application);
}

void LoadOrCreateAppState::Enter(IStackStateMachine& machine) {
    const auto loaded = TryLoad();
    Use<AppServices>().applicationState = loaded ? loaded : std::make_shared<ApplicationState>();
    machine.StateCompleted(*this);
}

// A standard exception ends here as a log entry and a report, so callers aren't told of the
// failure.
void SaveApplicationState::Save() {
    try {
        BinarySerializer::SaveToFile(App::UserDataPath(), App::ApplicationState());
    } catch (const std::exception& error) {
        Log::Error("The application state could not be saved: {}", error.what());
        return Use<SaveFailures>().OnAppStateNotSaved(SaveFailures::CauseOf(error));
    }
    Use<SaveFailures>().OnAppStateSaved();
}

void SaveApplicationState::Enter(IStackStateMachine& machine) {
    // The state completes even if the save failed, so a full disk, say, doesn't stop the states
    // that follow.
    Save();
    machine.StateCompleted(*this);
}

} // namespace Project
