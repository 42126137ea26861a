#pragma once

#include "engine/content/Types.h"

namespace Project {

/// The parts that screens are made of: buttons and their looks, bars, toggles and decorations.
void RegisterWidgets(Engine::Types& types);

} // namespace Project
