#pragma once

#include "engine/base/Enum.h"
#include "engine/navigation/Spline.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// What a distance beyond a path's length means.
NAMED_ENUM(EndOfPath, std::int32_t, Loop = 0, Reverse = 1, Stop = 2);

/// A smooth way through points in its object's space. Everything that it answers is in world space.
class SplinePath final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vec3>& LocalPoints() const { return points; }
    std::vector<Vec3> WorldPoints() const;
    void SetLocalPoints(std::vector<Vec3> value, bool isClosed = false);
    bool IsClosed() const { return closed; }

    float Length() const { return Shape().Length(); }
    Vec3 PointAt(float distance, EndOfPath end = EndOfPath::Stop) const;
    Vec3 DirectionAt(float distance, EndOfPath end = EndOfPath::Stop) const;
    Quat RotationAt(float distance, EndOfPath end = EndOfPath::Stop) const;

private:
    const Spline& Shape() const;
    float Wrap(float distance, EndOfPath end) const;

    std::vector<Vec3> points;
    bool closed = false;
    mutable std::optional<Spline> shape;
    mutable Mat4 shapedAt{1};
};

} // namespace Engine
