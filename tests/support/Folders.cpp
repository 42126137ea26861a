/*
 * Returns the folders that the build passes in as macros.
 */
#include "support/Folders.h"

namespace Testing {

std::filesystem::path SourceFolder() {
    return SOURCE_FOLDER;
}

std::filesystem::path BuildFolder() {
    return BUILD_FOLDER;
}

} // namespace Testing
