/*
 * Ties the version, date and play time held by an entity to one file, and reads the game back from
 * that file. `SetEntity` must come first, since it fetches the components that the getters and
 * setters dereference. For a new save the date is set before `CollectMetaData`, which may build
 * the path from it. Reading goes from the file through the trailer and the version to the objects,
 * and what fails on the way comes back as `SaveData::error`.
 */
#include "app/saves/SaveController.h"

#include <algorithm>

#include "app/App.h"
#include "app/saves/AllSavesController.h"
#include "app/saves/SaveFile.h"
#include "app/session/GameState.h"
#include "core/serialization/Binary.h"
#include "core/serialization/Versions.h"
#include "core/time/TimeComponents.h"
#include "engine/base/Log.h"

namespace Project {

namespace {

// Both objects stay null, so callers look at `error` before they use either.
SaveData Failure(BrimbleErrors code, std::string message) {
    return {.error = BrimbleError::Create(code, std::move(message))};
}

/// Call it while handling the exception.
SaveData Unreadable(const std::exception& exception) {
    Log::Warning("A save can't be read: {}", exception.what());
    // `std::current_exception()` is null outside a handler, and the error would then carry no
    // cause.
    return {.error = BrimbleError::Create(BrimbleErrors::SaveDeserializationException, {}, std::current_exception())};
}

/// Whatever follows the two objects, other than a trailer that matches, is damage too.
SaveData ReadObjects(std::span<const std::uint8_t> stream) {
    BinaryReader reader(stream);
    reader.ReadContext();
    // Braces evaluate from left to right, so the meta entity is read before the game, in the order
    // in which `CreateSaveState` writes them.
    SaveData data{reader.Read<EntityPtr>(), reader.Read<std::shared_ptr<GameState>>()};
    // This also catches a damaged magic word: `SaveFile::Open` then takes the whole file for the
    // stream, and the 16 bytes of the trailer are left over here.
    if (reader.BytesLeft() > 0) throw SerializationError(fmt::format("{} bytes follow the game", reader.BytesLeft()));
    return data;
}

} // namespace

SaveData SaveData::FromBytes(std::span<const std::uint8_t> bytes) {
    try {
        // The version isn't checked here, as it is in `SaveController::ReadSaveData`.
        return ReadObjects(SaveFile::Open(bytes).stream);
    } catch (const std::exception& exception) {
        return Unreadable(exception);
    }
}

void SaveController::SetEntity(const EntityPtr& value) {
    // The base goes first, because the lines below use `entity`. A loaded entity keeps its
    // components, while a new one gets fresh ones to be filled in before saving.
    MainController::SetEntity(value);
    versionComponent = entity->GetOrAdd<VersionComponent>();
    dateTimeComponent = entity->GetOrAdd<DateTimeComponent>();
    timeSpanComponent = entity->GetOrAdd<TimeSpanComponent>();
}

int SaveController::Version() const {
    return versionComponent->AppVersion();
}

bool SaveController::IsBackup() const {
    // Goes by the file name alone. A save that counts as the backup ends the chain in
    // `GetNextPrioritySave`.
    return FileName().find(AllSavesController::BackupName) != std::string::npos;
}

TimeSpan SaveController::TotalTimePlayed() const {
    return timeSpanComponent->timeSpan;
}

DateTime SaveController::SaveDateTime() const {
    return dateTimeComponent->dateTime;
}

std::string SaveController::SaveName() const {
    std::string time = SaveDateTime().ToString();
    // Windows allows no colon in a file name, so 10:20:30 becomes 10-20-30.
    std::ranges::replace(time, ':', '-');
    return fmt::format("{} v{}", time, versionComponent->ToString());
}

void SaveController::SetSaveDateTime(DateTime value) {
    dateTimeComponent->dateTime = value;
}

void SaveController::SetTotalTimePlayed(TimeSpan value) {
    timeSpanComponent->timeSpan = value;
}

void SaveController::CollectMetaData(std::string_view fileName) {
    // A copy, so that the save has a version component of its own. It is replaced before the path
    // is set, because `SaveName` reads the version.
    versionComponent = App::VersionsController().GetVersionComponent().Copy<VersionComponent>();
    entity->AddOrReplace(versionComponent);
    path = AllSavesController::PathOf(fileName.empty() ? SaveName() : std::string(fileName));
}

SaveData SaveController::ReadSaveData() const {
    // With an error code `exists` doesn't throw, and a path that can't be examined counts as
    // having no save.
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
        return Failure(BrimbleErrors::NoSaveAtPath, "Нет сейва в " + path.string());
    }
    try {
        // `content.stream` is only a view into `file`, which therefore has to live until the
        // objects are read.
        const Bytes file = SaveFile::Read(path);
        // Damage to the version would pass for a newer game, so the trailer is checked first.
        const SaveFile::Content content = SaveFile::Open(file);
        // Comes before the objects are read, so that a save of an incompatible version is reported
        // as such and not as damage. The version is the one in this controller's entity.
        if (!App::VersionsController().IsCompatibleSaveVersion(Version())) {
            return Failure(BrimbleErrors::IncompatibleSave,
                           fmt::format("Current v{}; Save v{}", App::Version(), Version()));
        }
        return ReadObjects(content.stream);
    } catch (const std::exception& exception) {
        return Unreadable(exception);
    }
}

} // namespace Project
