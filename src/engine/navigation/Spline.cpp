/*
 * Turns control points into a table of samples once, in the constructor, and answers distance
 * queries from that table. Each span between neighbouring points is a cubic Hermite curve, cut
 * into short chords whose summed lengths give each sample its distance. `At` searches the table by
 * distance and blends two samples, so equal steps in distance give nearly equal steps along the
 * curve.
 */
#include "engine/navigation/Spline.h"

namespace Engine {
namespace {

constexpr int SamplesPerSpan = 16;

} // namespace

Spline::Spline(std::vector<Vec3> points, bool closed) {
    // A span without length would have no heading of its own and would repeat a distance in the
    // table.
    const auto repeats = std::ranges::unique(points, [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; });
    points.erase(repeats.begin(), repeats.end());
    if (points.empty()) points.emplace_back(0);

    const int count = static_cast<int>(points.size());
    // A closed spline wraps around: with 4 points, -1 gives 3 and 4 gives 0. An open one repeats
    // its end points.
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // The farther neighbour counts for more, so that a long straight stays straight beside a tight bend.
    const auto heading = [&](int i) {
        const Vec3 in = point(i) - point(i - 1), out = point(i + 1) - point(i);
        const Vec3 blend = Normalized(in + out);
        // The two cancel where the curve doubles back, as in a closed spline of two points; the
        // way out then decides.
        return blend == Vec3(0) ? Normalized(out) : blend;
    };

    samples.push_back({0, points[0], heading(0)});
    for (int span = 0; span < (closed ? count : count - 1); ++span) {
        const Vec3 from = point(span), to = point(span + 1);
        const float reach = glm::distance(from, to);
        const Vec3 leaving = heading(span) * reach, arriving = heading(span + 1) * reach;
        const Vec3 square = 3.f * (to - from) - 2.f * leaving - arriving;
        const Vec3 cube = 2.f * (from - to) + leaving + arriving;
        for (int i = 1; i <= SamplesPerSpan; ++i) {
            const float t = static_cast<float>(i) / SamplesPerSpan;
            const Vec3 at = i == SamplesPerSpan ? to : from + t * (leaving + t * (square + t * cube));
            const Vec3 direction = Normalized(leaving + t * (2.f * square + 3.f * t * cube));
            samples.push_back({samples.back().distance + glm::distance(samples.back().point, at), at, direction});
        }
    }
}

Spline::Sample Spline::At(float distance) const {
    // The first sample strictly beyond `distance`, so the two samples blended below never share a
    // distance.
    const auto next = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    if (next == samples.begin()) return samples.front();
    if (next == samples.end()) return samples.back();
    const Sample& last = next[-1];
    const float t = InverseLerp(last.distance, next->distance, distance);
    return {distance, Lerp(last.point, next->point, t), Lerp(last.direction, next->direction, t)};
}

} // namespace Engine
