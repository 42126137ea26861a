/*
 * Box arithmetic: a new box around a transformed one, and a slab test for where a line running
 * forward enters.
 */
#include "engine/render/Geometry.h"

namespace Engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 centre = matrix * Vec4(Centre(), 1);
    const Vec3 half = Size() * 0.5f;
    // The absolute columns give each half-side's reach along every axis, so a unit cube turned 45
    // degrees about one axis gets sides of about 1.41.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {centre - reach, centre + reach};
}

std::optional<float> Bounds::Entry(Vec3 origin, Vec3 direction) const {
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by zero could give NaN for an origin on a face, so here only the origin's
        // position decides.
        if (direction[axis] == 0) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        const float first = (min[axis] - origin[axis]) / direction[axis];
        const float second = (max[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace Engine
