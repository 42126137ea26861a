#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace Engine {

/// A patch of ground seen from above: a polygon in world x and z that is either a floor or an obstacle.
struct Footprint {
    std::vector<Vec2> outline;
    bool blocks = false;
    /// The height at which agents walk on a floor. Where floors overlap, the highest counts.
    float height = 0;
    /// 0 to 15. An agent may use the floor when this bit of its area mask is set.
    int area = 0;
};

} // namespace Engine
