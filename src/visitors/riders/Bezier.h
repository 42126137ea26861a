/*
 * Evaluates Bezier curves directly from their control points, without keeping any state. Values of
 * `t` outside 0 to 1 are clamped, so callers get an end of the curve instead of an extrapolation.
 */
#pragma once

#include "core/Namespaces.h"
#include "engine/base/Math.h"

namespace Project {

/// Quadratic and cubic Bezier curves, for `t` from 0 to 1.
namespace Bezier {

inline Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

inline Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The result is not a unit vector: at `t` = 0 it is three times the step from `p0` to `p1`, and it
// is zero if those coincide.
inline Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

} // namespace Bezier

} // namespace Project
