#pragma once

#include <limits>
#include <optional>

#include "engine/base/Math.h"

namespace Engine {

/// A half-line whose direction has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. A new one is empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one after an affine transform.
    Bounds Transformed(const Mat4& matrix) const;
    /// How many lengths of `direction` from `origin` the line enters the box; 0 from inside it.
    std::optional<float> Entry(Vec3 origin, Vec3 direction) const;
};

} // namespace Engine
