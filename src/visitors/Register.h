#pragma once

#include "engine/content/Types.h"

namespace Project {

/// Makes this room's behaviours, assets and records known by name.
void RegisterVisitors(Engine::Types& types);

} // namespace Project
