/*
 * Declares the one call that registers the input types.
 */
#pragma once

#include "engine/content/Types.h"

namespace Project {

void RegisterInput(Engine::Types& types);

} // namespace Project
