#pragma once

#include "engine/content/Types.h"

namespace Project {

/// Makes the heroes' and the adventures' screens known by name.
void RegisterHeroScreens(Engine::Types& types);

} // namespace Project
