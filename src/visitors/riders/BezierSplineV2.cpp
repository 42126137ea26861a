/*
 * Keeps an editable chain of cubic curves and moves agents along it at a controlled speed.
 * Neighbouring curves share a joint, so the points run joint, handle, handle, joint, and `n`
 * curves need 3n + 1 of them. Edits go through `EnforceMode`, which keeps the handles around a
 * joint in line and drops the cached arc lengths; these are rebuilt on the next query. The agent
 * advances a distance each update, and the arc lengths turn it into a curve and a `t`, because
 * equal steps of `t` are not equal distances.
 */
#include "visitors/riders/BezierSplineV2.h"

#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"
#include "visitors/riders/Bezier.h"

namespace Project {
namespace {

constexpr int LastArc = CurveInfo::ArcsCount - 1;

/// A handle belongs to the joint beside it.
int JointOf(int index) {
    // Points 0 and 1 give joint 0, and points 2, 3 and 4 give joint 1, whose own index is 3.
    return (index + 1) / 3;
}

} // namespace

float CurveInfo::FindT(float targetLength) const {
    if (targetLength <= 0) return 0;
    if (targetLength >= CurveLength()) return 1;
    // Finds the last sample not beyond the target, then interpolates to the next. With running
    // lengths 0, 1, 3, 6, 10, a target of 2 lies halfway between samples 1 and 2, so `t` is 1.5 /
    // 4 = 0.375. The two checks above guarantee that a next sample exists.
    const auto i = std::ranges::upper_bound(arcLengths, targetLength) - arcLengths.begin() - 1;
    return (static_cast<float>(i) + InverseLerp(arcLengths[i], arcLengths[i + 1], targetLength)) / LastArc;
}

void BezierSplineV2::Describe(Fields& fields) {
    fields.Optional("points", points);
    fields.Optional("modes", modes);
    fields.Optional("loop", loop);
    fields.Optional("speedFactorCurve", speedFactorCurve);
}

// Measures on first use and then serves the cache, so code that changes the points must clear
// `curveInfos`. Lengths are summed from straight chords between world positions, slightly short of
// the true length on a bend.
const std::vector<CurveInfo>& BezierSplineV2::CurveInfos() const {
    if (!curveInfos.empty()) return curveInfos;
    // Valid counts are 4, 7, 10 and so on.
    if (points.size() < 4 || points.size() % 3 != 1) {
        throw ContentError(Object().Path() + ": a spline needs three points for each curve, and one more");
    }
    for (int curve = 0; curve < CurveCount(); ++curve) {
        auto& lengths = curveInfos.emplace_back().arcLengths;
        Vec3 previous = Object().ToWorld(GetPointOnCurve(curve, 0));
        for (int k = 1; k <= LastArc; ++k) {
            const Vec3 point = Object().ToWorld(GetPointOnCurve(curve, static_cast<float>(k) / LastArc));
            lengths[k] = lengths[k - 1] + glm::distance(std::exchange(previous, point), point);
        }
    }
    return curveInfos;
}

float BezierSplineV2::Length() const {
    float length = 0;
    for (const CurveInfo& info : CurveInfos()) length += info.CurveLength();
    return length;
}

BezierSplineV2::PointAndVelocity BezierSplineV2::GetPointAndVelocityAtDistance(float distance) const {
    const auto& infos = CurveInfos();
    int curve = 0;
    // Uses up whole curves until the rest fits: with lengths 5 and 3, a distance of 6 becomes 1 on
    // the second curve. The last curve is never left, and `FindT` clamps what goes beyond it.
    while (curve + 1 < CurveCount() && distance > 0 && distance >= infos[curve].CurveLength()) {
        distance -= infos[curve++].CurveLength();
    }
    const float t = infos[curve].FindT(distance);
    return {Object().ToWorld(GetPointOnCurve(curve, t)), GetVelocityOnCurve(curve, t)};
}

Vec3 BezierSplineV2::GetPointOnCurve(int curveIndex, float t) const {
    const int i = 3 * curveIndex;
    return Bezier::GetPoint(points.at(i), points.at(i + 1), points.at(i + 2), points.at(i + 3), t);
}

Vec3 BezierSplineV2::GetVelocityOnCurve(int curveIndex, float t) const {
    const int i = 3 * curveIndex;
    return Bezier::GetFirstDerivative(points.at(i), points.at(i + 1), points.at(i + 2), points.at(i + 3), t);
}

std::pair<int, float> BezierSplineV2::CurveAt(float t) const {
    const float scaled = Clamp01(t) * static_cast<float>(CurveCount());
    // At `t` = 1 the product equals the curve count, which is no valid index; with 3 curves the
    // result is curve 2 with a local value of 1. At 0.5 it is curve 1 at 0.5.
    const int curve = std::min(static_cast<int>(scaled), CurveCount() - 1);
    return {curve, scaled - static_cast<float>(curve)};
}

Vec3 BezierSplineV2::GetPoint(float t) const {
    const auto [curve, local] = CurveAt(t);
    return Object().ToWorld(GetPointOnCurve(curve, local));
}

Vec3 BezierSplineV2::GetVelocity(float t) const {
    const auto [curve, local] = CurveAt(t);
    // `ToWorld` treats its argument as a point, so the object's position is taken off again to
    // leave a direction.
    return Object().ToWorld(GetVelocityOnCurve(curve, local)) - Object().Position();
}

BezierControlPointMode BezierSplineV2::GetControlPointMode(int index) const {
    return JointOf(index) < std::ssize(modes) ? modes.at(JointOf(index)) : BezierControlPointMode::Free;
}

BezierControlPointMode& BezierSplineV2::ModeOfJoint(int joint) {
    // The list may be shorter than the number of joints, since absent modes read as free; it is
    // brought to full size only when one is to be written.
    modes.resize(CurveCount() + 1, BezierControlPointMode::Free);
    return modes.at(joint);
}

// Moving a joint carries its handles along, so the curve keeps its shape there. In a loop the two
// ends are one joint: with 7 points, moving point 6 also shifts handles 1 and 5 and sets point 0.
void BezierSplineV2::SetControlPoint(int index, Vec3 point) {
    const int last = ControlPointCount() - 1;
    const Vec3 delta = point - points.at(index);
    if (loop && (index == 0 || index == last)) {
        points[1] += delta;
        points[last - 1] += delta;
        points[0] = points[last] = point;
    } else if (index % 3 == 0) {
        if (index > 0) points[index - 1] += delta;
        if (index < last) points[index + 1] += delta;
    }
    points[index] = point;
    EnforceMode(index);
}

void BezierSplineV2::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int joint = JointOf(index);
    ModeOfJoint(joint) = mode;
    if (loop && (joint == 0 || joint == CurveCount())) modes.front() = modes.back() = mode;
    EnforceMode(index);
}

void BezierSplineV2::EnforceMode(int index) {
    // This comes before the early return because a free joint changes the lengths too.
    curveInfos.clear();
    const int joint = JointOf(index);
    const BezierControlPointMode mode = GetControlPointMode(index);
    if (mode == BezierControlPointMode::Free || (!loop && (joint == 0 || joint == CurveCount()))) return;

    const int middle = 3 * joint;
    const int before = joint == 0 ? ControlPointCount() - 2 : middle - 1;
    const int after = joint == CurveCount() ? 1 : middle + 1;
    // The handle just edited stays and the opposite one gives way: around joint 3, editing 4 moves
    // 2. Editing the joint itself keeps the handle before it. In a loop the neighbours of the end
    // joints wrap round to the other end.
    const auto [fixed, enforced] = index <= middle ? std::pair(before, after) : std::pair(after, before);
    Vec3 tangent = points[middle] - points[fixed];
    if (mode == BezierControlPointMode::Aligned) {
        // An aligned handle takes only the direction and keeps its own length. Without this step
        // it would also take the length of the fixed one.
        tangent = Normalized(tangent) * glm::distance(points[middle], points[enforced]);
    }
    points[enforced] = points[middle] + tangent;
}

void BezierSplineV2::SetLoop(bool value) {
    loop = value;
    if (!loop) return;
    ModeOfJoint(CurveCount()) = GetControlPointMode(0);
    // Setting the first point to its own value moves nothing there, but it lays the last point on
    // it and enforces the shared mode.
    SetControlPoint(0, points[0]);
}

void BezierSplineV2::AddCurve() {
    const int oldLast = ControlPointCount() - 1;
    for (int i = 0; i < 3; ++i) points.push_back(points.back() + Vec3(1, 0, 0));
    // The points were added first, so `CurveCount` already includes the new curve and this is its
    // end joint, which inherits the old end's mode.
    ModeOfJoint(CurveCount()) = GetControlPointMode(oldLast);
    // The old end is now an inner joint with a handle on both sides, so its mode starts to apply
    // to the new handle.
    EnforceMode(oldLast);
    if (!loop) return;
    points.back() = points.front();
    modes.back() = modes.front();
    EnforceMode(0);
}

void BezierSplineV2::Reset() {
    points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    modes.clear();
    curveInfos.clear();
}

void SplineAgent::Describe(Fields& fields) {
    fields.Optional("baseSpeed", baseSpeed);
}

void SplineAgent::Move(Handle<BezierSplineV2> value) {
    distancePassed = 0;
    spline = std::move(value);
    isMoving = true;
}

void SplineAgent::MoveForDuration(Handle<BezierSplineV2> value, float duration) {
    spline = std::move(value);
    isMoving = true;
    // A length of 20 in 4 seconds gives a speed of 5, which meets the duration if the speed factor
    // stays at 1. Without a positive duration the speed is so large that an ordinary update
    // reaches the end at once.
    baseSpeed = duration > 0 ? spline->Length() / duration : std::numeric_limits<float>::max();
}

void SplineAgent::Stop() {
    isMoving = false;
    distancePassed = 0;
    spline = nullptr;
    MovementFinished.Set(false);
}

void SplineAgent::OnUpdate() {
    if (!isMoving) return;
    const float length = spline->Length();
    const float factor = spline->speedFactorCurve.Evaluate(InverseLerp(0, length, distancePassed));
    // The cap makes the distance land exactly on the length, which the end test below relies on.
    distancePassed = std::min(distancePassed + factor * baseSpeed * Frame::Delta(), length);
    const auto [point, velocity] = spline->GetPointAndVelocityAtDistance(distancePassed);
    Object().SetPosition(point);
    if (Normalized(velocity) != Vec3(0)) Object().SetRotation(LookRotation(velocity));
    if (distancePassed < length) return;
    // Cleared before the announcement, so a subscriber that starts a new move is not stopped again
    // by this line.
    isMoving = false;
    MovementFinished.Set(true);
}

} // namespace Project
