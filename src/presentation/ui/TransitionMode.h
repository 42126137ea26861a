#pragma once

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Project {

/// How an element is shown or hidden. Handlers and transitions react only to the modes in their mask.
NAMED_FLAGS(TransitionMode, std::int32_t, OpenOrClose = 2, Next = 4, Previous = 8, Inner3 = 16, Inner4 = 32, Store = 64,
            Force = 128, Any = 254);

} // namespace Project
