/*
 * Declares the one call that registers the localization types.
 */
#pragma once

#include "engine/content/Types.h"

namespace Project {

void RegisterLocalization(Engine::Types& types);

} // namespace Project
