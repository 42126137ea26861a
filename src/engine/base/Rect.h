#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// An upright rectangle; y points up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    /// The point at fractions of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return max.x > other.min.x && other.max.x > min.x && max.y > other.min.y && other.max.y > min.y;
    }
    Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
