/*
 * Builds rotations from angles in degrees, takes them apart again, and steps rotations and points
 * towards a goal. `EulerAngles` relies on the order in which `Euler` multiplies its turns, so the
 * two must change together.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace Engine {

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The forward axis has a y of minus the sine of the pitch. Rounding can push it just past 1,
    // where `asin` would give NaN.
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.f, 1.f));
    // Looking straight up or down, yaw and roll are the same turn.
    if (std::abs(axes[2].y) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 direction) {
    // A positive pitch tips forward down, hence the minus: straight up is -90 degrees.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return Euler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped to measure the shorter way.
    const float angle = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.f)));
    return angle <= maxDegrees ? to : glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

} // namespace Engine
