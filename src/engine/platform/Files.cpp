/*
 * Reads and writes whole files with POSIX calls, whose `errno` `Fail` turns into a `FileError`.
 * Reading fills a fixed buffer again and again until the file ends. Writing goes to a temporary
 * file beside the target, which is flushed and then renamed over it.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/Descriptor.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Call it straight after the failed call. It copies `errno` first, as the formatting may change
// it.
[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
    const int reason = errno;
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), std::strerror(reason)),
                    std::error_code(reason, std::generic_category()));
}

// `write` may take only part of the data, so the loop goes on with the rest, and tries again after
// a signal. When this returns false, `errno` still holds the reason.
bool WriteAll(const Descriptor& file, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = write(file.Get(), data.data(), data.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) data.remove_prefix(written);
    }
    return true;
}

} // namespace

std::string Files::ReadText(const fs::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) Fail("read", path);
    std::string text;
    char buffer[16384];
    // Only 0, the end of the file, ends the loop; -1 enters it and is either thrown or, after a
    // signal, tried again.
    while (const ssize_t count = read(file.Get(), buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) text.append(buffer, count);
    }
    return text;
}

std::vector<std::uint8_t> Files::ReadBytes(const fs::path& path, std::uintmax_t maxSize) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    // `fstat` is skipped when `open` failed, so `errno` is still that of `open`.
    if (!file || fstat(file.Get(), &status) != 0) Fail("read", path);
    const auto tooLarge = [&] {
        return FileError(fmt::format("Cannot read {}: it is larger than {} bytes", path.string(), maxSize));
    };
    if (static_cast<std::uintmax_t>(status.st_size) > maxSize) throw tooLarge();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(status.st_size);
    std::uint8_t buffer[16384];
    while (const ssize_t count = read(file.Get(), buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count <= 0) continue;
        // The file may have grown since it was measured.
        if (bytes.size() + count > maxSize) throw tooLarge();
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    return bytes;
}

void Files::WriteWhole(const fs::path& path, std::string_view text) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code folderError;
    // A failure isn't thrown yet: whether the file opens below decides.
    fs::create_directories(folder, folderError);

    // In the same folder, as a rename can't replace a file across file systems.
    const fs::path temporary = path.string() + ".tmp";
    // Truncating clears what a crash may have left under this name. A symbolic link there makes
    // the call fail instead of being followed.
    const Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (!file) {
        // A folder that could not be made says more than the file that is then missing from it.
        if (errno == ENOENT && folderError) errno = folderError.value();
        Fail("write", path);
    }
    // The order matters: if the rename reached the disk before the content, a power cut could
    // leave the name on an incomplete file.
    if (!WriteAll(file, text) || fsync(file.Get()) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        unlink(temporary.c_str());
        // `unlink` may have changed it, and `Fail` must report the first failure.
        errno = reason;
        Fail("write", path);
    }
    // The new name survives a power cut only once its folder is on the disk too.
    if (const Descriptor entry(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); entry) fsync(entry.Get());
}

void Files::WriteWhole(const fs::path& path, std::span<const std::uint8_t> bytes) {
    WriteWhole(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Files::SetAside(const fs::path& path) {
    fs::path target = path.string() + ".damaged";
    // Tries "a.damaged", then "a.2.damaged", "a.3.damaged" and so on, as `rename` would replace an
    // existing file.
    for (int copy = 2; access(target.c_str(), F_OK) == 0; ++copy) {
        target = fmt::format("{}.{}.damaged", path.string(), copy);
    }
    if (rename(path.c_str(), target.c_str()) != 0) Fail("move", path);
}

fs::path Files::ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "laurels-XXXXXX").string();
    // `mkdtemp` replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) Fail("create", pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code doesn't throw on a failed removal, which in a destructor
    // would end the program.
    fs::remove_all(path, ignored);
}

} // namespace Engine
