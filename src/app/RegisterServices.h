#pragma once

#include "engine/content/Types.h"

namespace Project {

/// The part of `RegisterApp` that covers analytics, ads and the store.
void RegisterAppServices(Engine::Types& types);

} // namespace Project
