#pragma once

#include "core/entities/Component.h"

namespace Project {

/// A mark that a location's blueprint may carry. The sounds themselves are named by its action views.
class LocationSoundsComponent final : public ReadOnlyComponent {};

} // namespace Project
