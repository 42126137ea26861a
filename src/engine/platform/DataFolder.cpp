/*
 * Settles which folder the game saves in and holds a lock on it for as long as the object lives.
 * The default is a temporary folder, which is newly made and takes no lock.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cstdlib>
#include <cstring>

#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"

namespace Engine {

namespace fs = std::filesystem;

// `temporary` is declared before `path`, so the folder exists when its path is read here.
DataFolder::DataFolder() : temporary(std::make_unique<TemporaryFolder>()), path(temporary->Path()) {}

DataFolder::DataFolder(const fs::path& folder) : path(fs::absolute(folder)) {
    const auto refuse = [this](std::string_view reason) {
        throw FileError(fmt::format("Cannot use the data folder {}: {}", path.string(), reason));
    };
    std::error_code error;
    fs::create_directories(path, error);
    if (error) refuse(error.message());

    // The kernel drops this lock however the process ends, so a crash leaves nothing to clean up.
    lock = std::make_unique<Descriptor>(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!*lock) refuse(std::strerror(errno));
    // Fails at once instead of waiting for the other copy. Only a lock held elsewhere refuses the
    // folder; a file system that can't lock doesn't.
    if (flock(lock->Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        refuse("another copy of the game is running there");
    }
}

DataFolder::~DataFolder() = default;

fs::path DataFolder::UserDefault(std::string_view program) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored, as the XDG rules ask.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / program;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw FileError("There is no home folder to keep saves in; name one with --data");
    return fs::path(home) / ".local/share" / program;
}

} // namespace Engine
