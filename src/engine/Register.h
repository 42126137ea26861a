#pragma once

#include "engine/content/Types.h"

namespace Engine {

/// Makes this room's behaviours, assets and records known by name.
void RegisterEngine(Types& types);

} // namespace Engine
