#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// The world is left-handed: x right, y up, z forward. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// The point at `t` between two values, never beyond them.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between two others, from 0 to 1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);
/// The upright rotation whose forward is `direction`; no rotation for a zero vector.
Quat LookRotation(Vec3 direction);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

} // namespace Engine
