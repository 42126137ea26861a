/*
 * Declares the one call that registers the scenario types.
 */
#pragma once

#include "engine/content/Types.h"

namespace Project {

void RegisterScenarios(Engine::Types& types);

} // namespace Project
