#pragma once

#include <filesystem>

#include "engine/platform/Files.h"

namespace Testing {

/// The top of the repository.
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

using Engine::TemporaryFolder;

} // namespace Testing
