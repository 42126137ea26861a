#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// A smooth curve through points, measured along its length. Distances beyond its ends give the ends.
class Spline {
public:
    Spline() : Spline({Vec3(0)}) {}
    explicit Spline(std::vector<Vec3> points, bool closed = false);

    float Length() const { return samples.back().distance; }
    Vec3 PointAt(float distance) const { return At(distance).point; }
    /// A unit vector; zero on a spline without length.
    Vec3 DirectionAt(float distance) const { return Normalized(At(distance).direction); }

private:
    struct Sample {
        float distance;
        Vec3 point;
        Vec3 direction;
    };

    Sample At(float distance) const;

    std::vector<Sample> samples;
};

} // namespace Engine
