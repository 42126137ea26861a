#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/Runtime.h"

namespace Engine {

class Descriptor;
class TemporaryFolder;

/// The folder that holds what the game keeps between runs. No other copy of the game can use it meanwhile.
class DataFolder final : public Module {
public:
    /// A temporary one, which goes with the runtime.
    DataFolder();
    /// Creates the folder if need be. Throws `FileError` if it can't be used, or is in use.
    explicit DataFolder(const std::filesystem::path& folder);
    ~DataFolder() override;

    /// Where the desktop keeps this user's data for a program of that name.
    static std::filesystem::path UserDefault(std::string_view program);

    const std::filesystem::path& Path() const { return path; }

private:
    std::unique_ptr<TemporaryFolder> temporary;
    std::filesystem::path path;
    std::unique_ptr<Descriptor> lock;
};

} // namespace Engine
