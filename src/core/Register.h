#pragma once

#include "engine/content/Types.h"

namespace Core {

/// Makes this room's behaviours, assets and records known by name.
void RegisterCore(Engine::Types& types);

} // namespace Core
