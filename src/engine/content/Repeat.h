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
    /// -1 on each axis across which the copy was mirrored.
    Vec3 flip{1};
};

/// The places that a template's "repeat" gives an object that would otherwise stand at `base`.
std::vector<Placement> Repeat(const Placement& base, const Node& repeat);

} // namespace Engine
