#pragma once

#include "engine/content/Types.h"

namespace Engine {

/// Cameras, shapes, sprites, animators and particles.
void RegisterRendering(Types& types);

} // namespace Engine
