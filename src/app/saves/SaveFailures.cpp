/*
 * Sorts write errors into causes and merges the state of two files into one. Both successes and
 * failures pass through `Record`, which remembers the cause for that file and then updates what
 * observers see.
 */
#include "app/saves/SaveFailures.h"

#include <cerrno>

#include "engine/platform/Files.h"

namespace Project {

SaveFailure SaveFailures::CauseOf(const std::exception& error) {
    const auto* fileError = dynamic_cast<const FileError*>(&error);
    if (!fileError) return SaveFailure::Unknown;
    const std::error_code reason = fileError->Reason();
    // `std::errc` has no constant for an exceeded quota, hence the raw `EDQUOT`.
    if (reason == std::errc::no_space_on_device || reason.value() == EDQUOT) return SaveFailure::DiskFull;
    if (reason == std::errc::read_only_file_system || reason == std::errc::permission_denied ||
        reason == std::errc::operation_not_permitted) {
        return SaveFailure::FolderLocked;
    }
    return SaveFailure::Unknown;
}

void SaveFailures::Record(SaveFailure& file, SaveFailure cause) {
    file = cause;
    if (cause != SaveFailure::None) {
        failure.Set(cause);
        failed.Emit(cause);
    } else {
        // One file's success must not hide the other's failure: if the autosave failed with
        // `DiskFull` and the application state is then written, `DiskFull` stays.
        failure.Set(IsGameUnsaved() ? game : appState);
    }
}

} // namespace Project
