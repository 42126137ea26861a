/*
 * Declares the one call that adds the addressables types to a registry.
 */
#pragma once

#include "engine/content/Types.h"

namespace Project {

void RegisterAddressables(Engine::Types& types);

} // namespace Project
