#pragma once

#include "engine/content/Types.h"

namespace Engine {

/// The interface, text and input, and the shorthands that templates have for them.
void RegisterInterface(Types& types);

} // namespace Engine
