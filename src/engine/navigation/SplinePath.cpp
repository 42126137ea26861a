/*
 * Keeps a world-space spline for points stored in the object's own space. Queries by distance
 * first go through `Wrap`, which fits the distance to the path's length, and then to the spline
 * from `Shape`, which is built on first use.
 */
#include "engine/navigation/SplinePath.h"

#include "engine/content/Fields.h"

namespace Engine {

void SplinePath::Describe(Fields& fields) {
    fields.Optional("points", points);
    fields.Optional("closed", closed);
}

std::vector<Vec3> SplinePath::WorldPoints() const {
    std::vector<Vec3> world;
    for (const Vec3 point : points) world.push_back(Object().ToWorld(point));
    return world;
}

void SplinePath::SetLocalPoints(std::vector<Vec3> value, bool isClosed) {
    points = std::move(value);
    closed = isClosed;
    shape.reset();
}

Vec3 SplinePath::PointAt(float distance, EndOfPath end) const {
    return Shape().PointAt(Wrap(distance, end));
}

Vec3 SplinePath::DirectionAt(float distance, EndOfPath end) const {
    return Shape().DirectionAt(Wrap(distance, end));
}

Quat SplinePath::RotationAt(float distance, EndOfPath end) const {
    return LookRotation(DirectionAt(distance, end));
}

const Spline& SplinePath::Shape() const {
    // Lengths are measured in world space, so an object that has moved, turned or been scaled
    // needs a new curve.
    if (!shape || shapedAt != Object().WorldMatrix()) {
        shape.emplace(WorldPoints(), closed);
        shapedAt = Object().WorldMatrix();
    }
    return *shape;
}

float SplinePath::Wrap(float distance, EndOfPath end) const {
    const float length = Length();
    if (end == EndOfPath::Stop || length <= 0) return distance;
    if (end == EndOfPath::Loop) return glm::mod(distance, length);
    // There and back: with a length of 10, 13 gives 10 - |13 - 10| = 7, and 20 gives 0.
    return length - std::abs(glm::mod(distance, 2 * length) - length);
}

} // namespace Engine
