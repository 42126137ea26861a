#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Engine {

/// A file could not be read or written. The message names the file and the reason.
class FileError final : public std::runtime_error {
public:
    explicit FileError(const std::string& message, std::error_code reason = {})
        : std::runtime_error(message), reason(reason) {}

    /// What the system said, where it said anything: a full disk and a folder that can't be written call for
    /// different advice.
    std::error_code Reason() const { return reason; }

private:
    std::error_code reason;
};

/// Whole-file reading and writing. Every function throws `FileError` when it fails.
namespace Files {

std::string ReadText(const std::filesystem::path& path);
/// A file larger than `maxSize` is refused before it is read, so that no more memory is taken than the file holds.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path,
                                    std::uintmax_t maxSize = std::numeric_limits<std::uintmax_t>::max());

/// Writes the file whole or not at all: after a failure or a power cut it holds either the old or the new content.
/// Missing folders are created.
void WriteWhole(const std::filesystem::path& path, std::string_view text);
void WriteWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

/// Moves an unreadable file to a free name that ends in ".damaged", so that what replaces it destroys nothing.
void SetAside(const std::filesystem::path& path);

/// The folder that the running program is in.
std::filesystem::path ProgramFolder();

} // namespace Files

/// A fresh folder that is removed, with all it holds, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace Engine
