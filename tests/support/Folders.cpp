#include "support/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace Testing {

std::filesystem::path SourceFolder() {
    return SOURCE_FOLDER;
}

std::filesystem::path BuildFolder() {
    return BUILD_FOLDER;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "laurels-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Can't make a temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Testing
