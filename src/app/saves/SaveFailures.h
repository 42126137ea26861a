#pragma once

#include <cstdint>
#include <exception>

#include "core/Namespaces.h"
#include "engine/base/Enum.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Runtime.h"

namespace Project {

/// Why a file of the game could not be written, in the terms that the player is told.
NAMED_ENUM(SaveFailure, std::int32_t, None = 0, DiskFull, FolderLocked, Unknown);

/// Whether the autosave and the application state could be written the last time that each was, and if not, why.
/// While the autosave fails, the running game holds progress that no file has.
class SaveFailures final : public Module {
public:
    static SaveFailure CauseOf(const std::exception& error);

    void OnGameSaved() { Record(game, SaveFailure::None); }
    void OnGameNotSaved(SaveFailure cause) { Record(game, cause); }
    void OnAppStateSaved() { Record(appState, SaveFailure::None); }
    void OnAppStateNotSaved(SaveFailure cause) { Record(appState, cause); }

    bool IsGameUnsaved() const { return game != SaveFailure::None; }
    bool IsAppStateUnsaved() const { return appState != SaveFailure::None; }

    /// The cause of the latest failure while either file's last write failed, and None once both have been written.
    const Reactive<SaveFailure>& Failure() const { return failure; }
    /// Emits the cause of every failed write, even one like the last.
    const Stream<SaveFailure>& Failed() const { return failed; }

private:
    void Record(SaveFailure& file, SaveFailure cause);

    SaveFailure game = SaveFailure::None;
    SaveFailure appState = SaveFailure::None;
    Reactive<SaveFailure> failure;
    Subject<SaveFailure> failed;
};

} // namespace Project
