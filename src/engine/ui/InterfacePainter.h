#pragma once

#include "engine/reactive/Subscription.h"

namespace Engine {

/// Draws every canvas, in as few batches as their order allows, as the last step of each frame that is drawn.
Subscription PaintInterfaceInEachFrame();

} // namespace Engine
