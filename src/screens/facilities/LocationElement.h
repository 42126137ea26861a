#pragma once

#include "presentation/ui/UIElement.h"
#include "world/locations/LocationInstance.h"

namespace Project {

using LocationPtr = std::shared_ptr<LocationInstance>;
/// A panel that is shown for one location.
using LocationElement = TypedUIElement<LocationPtr>;

} // namespace Project
