#pragma once

#include <cstdint>

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Project {

/// Why no session could start: the context that the tech-message screen is shown with.
/// `LoadFailed` stands for every other reason and, like `NoInternet`, offers to try again.
NAMED_ENUM(TechScreenMode, std::int32_t, NoInternet = 0, IncompatibleSave, ObsoleteVersion, LoadFailed);

} // namespace Project
