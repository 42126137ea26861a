#pragma once

#include <array>
#include <vector>

#include "core/Namespaces.h"
#include "engine/base/Enum.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Curve.h"

namespace Project {

/// How the two handles of a joint are tied to each other.
NAMED_ENUM(BezierControlPointMode, std::int32_t, Free = 0, Aligned, Mirrored);

/// The lengths along one curve, for moving on it at an even speed.
struct CurveInfo {
    static constexpr int ArcsCount = 20;

    float CurveLength() const { return arcLengths.back(); }
    /// The curve's parameter at a length along it.
    float FindT(float targetLength) const;

    std::array<float, ArcsCount> arcLengths{};
};

/// A chain of cubic curves in its object's space: a joint, two handles, a joint, and so on.
/// Points come back in world space and velocities in the spline's own axes, unless a name says otherwise.
class BezierSplineV2 final : public Behaviour {
public:
    struct PointAndVelocity {
        Vec3 point;
        Vec3 velocity;
    };

    void Describe(Fields& fields) override;

    int ControlPointCount() const { return static_cast<int>(points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    float Length() const;
    bool Loop() const { return loop; }

    PointAndVelocity GetPointAndVelocityAtDistance(float distance) const;
    Vec3 GetPointAtDistance(float distance) const { return GetPointAndVelocityAtDistance(distance).point; }
    // These two are in local space.
    Vec3 GetPointOnCurve(int curveIndex, float t) const;
    Vec3 GetVelocityOnCurve(int curveIndex, float t) const;
    // These three are in world space, with `t` running from 0 to 1 over the whole spline.
    Vec3 GetPoint(float t) const;
    Vec3 GetVelocity(float t) const;
    Vec3 GetDirection(float t) const { return Normalized(GetVelocity(t)); }

    Vec3 GetControlPoint(int index) const { return points.at(index); }
    BezierControlPointMode GetControlPointMode(int index) const;
    /// A joint takes its handles along.
    void SetControlPoint(int index, Vec3 point);
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void SetLoop(bool value);
    void AddCurve();
    void Reset();

    /// Multiplies a `SplineAgent`'s speed, by the share of the length that it has covered.
    Curve speedFactorCurve = Curve::Constant(1);

private:
    const std::vector<CurveInfo>& CurveInfos() const;
    std::pair<int, float> CurveAt(float t) const;
    BezierControlPointMode& ModeOfJoint(int joint);
    void EnforceMode(int index);

    std::vector<Vec3> points{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    /// By joint; those left out are free.
    std::vector<BezierControlPointMode> modes;
    bool loop = false;
    /// Measured on first use, and again after an edit.
    mutable std::vector<CurveInfo> curveInfos;
};

/// Moves its object along a spline, on the frame clock.
class SplineAgent final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Move(Handle<BezierSplineV2> value);
    /// Goes on from the distance already passed.
    void MoveForDuration(Handle<BezierSplineV2> value, float duration);
    void Stop();
    bool IsMoving() const { return isMoving; }

    Reactive<bool> MovementFinished;

private:
    void OnUpdate() override;

    float baseSpeed = 2;
    bool isMoving = false;
    float distancePassed = 0;
    Handle<BezierSplineV2> spline;
};

} // namespace Project
