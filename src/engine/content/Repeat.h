#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Node.h"

namespace Engine {

/// Where one copy of a repeated object stands in its parent.
struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

/// The places that a template's "repeat" gives an object that would otherwise stand at `base`.
std::vector<Placement> Repeat(const Placement& base, const Node& repeat);

} // namespace Engine
