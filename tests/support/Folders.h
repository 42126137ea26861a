#pragma once

#include <filesystem>

namespace Testing {

/// The top of the repository.
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

/// An empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace Testing
