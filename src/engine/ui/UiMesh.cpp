/*
 * Builds interface geometry as a flat triangle list, split into runs that each show one picture.
 * The shapes end in AddTriangle, which appends three vertices and extends the last run, so
 * SetPicture has to come before the triangles it is meant for. Rounded shapes are made of Ring
 * outlines joined by AddBand, with alpha falling to 0 across the outermost band for a soft edge.
 * Cut and KeepSector work afterwards on whatever has been added and rebuild both lists, because
 * `vertices` and `runs` must always agree.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <utility>

namespace Engine {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;

/// The shape's edge, clockwise, moved outwards by `grow`. Rings of one shape have equally many points.
std::vector<Vec2> Ring(const RoundedRect& shape, float grow, float feather) {
    constexpr Vec2 Outwards[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const Vec2 half = shape.rect.Size() / 2.f;
    const float most = std::min(half.x, half.y);
    // Shrinking stops at half the shorter side, where the shape has become a line or a point;
    // further in it would turn inside out.
    grow = std::max(grow, -most);

    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        const float radius = std::clamp(shape.radii[corner], 0.f, most);
        // A round corner keeps its centre: radius 10 with `grow` -0.5 becomes 9.5, still 10 in
        // from both sides. A square corner stays a single point.
        const float grown = radius > 0 ? std::max(radius + grow, 0.f) : 0;
        const Vec2 centre = shape.rect.Centre() + Outwards[corner] * (half + grow - grown);
        // Counted from the radius before growing, so that each ring of a shape gets the same
        // number of points. Radius 16 with feather 1 gives 5 steps, thus 6 points.
        const int steps = radius > 0 ? std::clamp(static_cast<int>(1.4f * std::sqrt(radius / feather)), 4, 24) : 0;
        for (int step = 0; step <= steps; ++step) {
            const float angle = Turn / 2 - Turn / 4 * (corner + static_cast<float>(step) / std::max(steps, 1));
            points.push_back(centre + grown * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return points;
}

/// Makes the vertices of a rectangle that shows part of a picture.
struct Mapping {
    Rect rect;
    Rect uv;

    UiVertex operator()(Vec2 point, Colour colour) const {
        // Positions run upwards and `uv` downwards, hence the flip. The callers have already
        // turned away empty rectangles, which would divide by zero here.
        const Vec2 fraction = (point - rect.min) / rect.Size();
        return {point, uv.At({fraction.x, 1 - fraction.y}), colour};
    }
};

// Pairs the points by index and closes the loop at the end, so both rings must come from the same
// shape and feather.
void AddBand(UiMesh& mesh, const Mapping& map, const std::vector<Vec2>& inner, Colour innerColour,
             const std::vector<Vec2>& outer, Colour outerColour) {
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        mesh.AddTriangle(map(inner[i], innerColour), map(outer[i], outerColour), map(outer[next], outerColour));
        mesh.AddTriangle(map(inner[i], innerColour), map(outer[next], outerColour), map(inner[next], innerColour));
    }
}

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.colour, b.colour, t)};
}

} // namespace

bool Contains(const RoundedRect& shape, Vec2 point, float inset) {
    const Rect rect{shape.rect.min + inset, shape.rect.max - inset};
    if (rect.IsEmpty() || !rect.Contains(point)) return false;
    const Vec2 half = rect.Size() / 2.f, centre = rect.Centre();
    const bool right = point.x > centre.x, up = point.y > centre.y;
    // The corners in the order of `RoundedRect::radii`.
    const int corner = up ? (right ? 1 : 0) : (right ? 2 : 3);
    const Vec2 outwards{right ? 1 : -1, up ? 1 : -1};
    const float radius = std::clamp(shape.radii[corner] - inset, 0.f, std::min(half.x, half.y));
    // Mirrored so that each corner counts as top right. In a 100 by 100 box with radius 20, the
    // point (95, 95) lies (15, 15) beyond the arc's centre, 21.2 away and so outside; (90, 90) is
    // 14.1 away and inside.
    const Vec2 beyond = (point - (centre + outwards * (half - radius))) * outwards;
    return beyond.x <= 0 || beyond.y <= 0 || glm::length(beyond) <= radius;
}

void UiMesh::Clear() {
    vertices.clear();
    runs.clear();
    greyness = 0;
}

void UiMesh::SetPicture(UiPicture picture) {
    // A new run starts empty, ending where the vertices end now. Setting the current picture again
    // just continues its run.
    if (runs.empty() || runs.back().picture != picture) runs.push_back({std::move(picture), vertices.size()});
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    if (runs.empty()) SetPicture({});
    vertices.insert(vertices.end(), {a, b, c});
    runs.back().end = vertices.size();
}

void UiMesh::AddQuad(const Rect& rect, const Rect& uv, Colour colour) {
    if (rect.IsEmpty()) return;
    const auto corner = [&](float x, float y) { return UiVertex{rect.At({x, y}), uv.At({x, 1 - y}), colour}; };
    AddTriangle(corner(0, 0), corner(0, 1), corner(1, 1));
    AddTriangle(corner(0, 0), corner(1, 1), corner(1, 0));
}

void UiMesh::AddRounded(const RoundedRect& shape, const Rect& uv, Colour colour, float feather) {
    if (shape.rect.IsEmpty()) return;
    // Square boxes get no soft edge, so that neighbours meet without a seam.
    if (shape.radii == Vec4(0)) return AddQuad(shape.rect, uv, colour);

    const Mapping map{shape.rect, uv};
    const auto inner = Ring(shape, -feather / 2, feather);
    // A zigzag from the top down covers the inside with far fewer long slivers than a fan would.
    const std::size_t count = inner.size();
    // Starts at the topmost point; `count` is added so that `left` can step back without dropping
    // below zero.
    std::size_t right = std::ranges::max_element(inner, {}, [](Vec2 p) { return p.y; }) - inner.begin() + count;
    // Two points are in hand at the start and each further one closes a triangle, so 24 points
    // make 22.
    for (std::size_t left = right - 1, made = 2; made < count; ++made) {
        const UiVertex a = map(inner[left % count], colour), b = map(inner[right % count], colour);
        AddTriangle(a, b, map(inner[(made % 2 ? --left : ++right) % count], colour));
    }
    AddBand(*this, map, inner, colour, Ring(shape, feather / 2, feather), colour.WithAlpha(0));
}

void UiMesh::AddRoundedUnder(const RoundedRect& shape, Colour colour, float feather, std::span<const RoundedRect> over,
                             float overFeather) {
    if (shape.rect.IsEmpty()) return;
    const auto inner = Ring(shape, -feather / 2, feather);
    const auto isCovered = [&](Vec2 point) {
        return std::ranges::any_of(over, [&](const RoundedRect& cover) { return Contains(cover, point, overFeather); });
    };
    // A square shape goes the full way too, since it has no soft edge that could be drawn alone.
    if (shape.radii == Vec4(0) || !std::ranges::all_of(inner, isCovered)) return AddRounded(shape, {}, colour, feather);
    AddBand(*this, {shape.rect, {}}, inner, colour, Ring(shape, feather / 2, feather), colour.WithAlpha(0));
}

void UiMesh::AddRim(const RoundedRect& shape, float width, Colour colour, float feather) {
    if (shape.rect.IsEmpty()) return;
    const Mapping map{shape.rect, {}};
    const auto ring = [&](float grow) { return Ring(shape, grow, feather); };
    // Width 4 with feather 1 puts the rings at -4.5, -3.5, -0.5 and 0.5, half faded at -4 and 0. A
    // rim thinner than the feather is widened to it, or the inner ring would pass the outer one.
    const float solid = std::max(width, feather);
    const auto inner = ring(feather / 2 - solid), outer = ring(-feather / 2);
    AddBand(*this, map, ring(-feather / 2 - solid), colour.WithAlpha(0), inner, colour);
    AddBand(*this, map, inner, colour, outer, colour);
    AddBand(*this, map, outer, colour, ring(feather / 2), colour.WithAlpha(0));
}

void UiMesh::Cut(Vec2 point, Vec2 normal) {
    const auto whole = std::exchange(vertices, {});
    std::size_t first = 0;
    for (const Run& run : std::exchange(runs, {})) {
        SetPicture(run.picture);
        for (; first < run.end; first += 3) {
            std::array<UiVertex, 4> kept;
            std::size_t count = 0;
            for (std::size_t i = 0; i < 3; ++i) {
                const UiVertex &from = whole[first + i], &to = whole[first + (i + 1) % 3];
                const float here = glm::dot(from.position - point, normal);
                const float there = glm::dot(to.position - point, normal);
                if (here > 0) kept[count++] = from;
                // The sides differ, so the divisor is never zero; distances 3 and -1 cross at
                // 0.75. One corner cut off leaves four points, the most there can be, drawn as two
                // triangles.
                if ((here > 0) != (there > 0)) kept[count++] = Between(from, to, here / (here - there));
            }
            for (std::size_t i = 2; i < count; ++i) AddTriangle(kept[0], kept[i - 1], kept[i]);
        }
    }
}

void UiMesh::KeepSector(Vec2 centre, float fraction) {
    // Points back against the turn from the sector's end: a quarter ends to the right, so this is
    // straight up.
    const Vec2 beforeEnd(-std::cos(fraction * Turn), std::sin(fraction * Turn));
    // One cut keeps half a turn at most, so a larger sector is joined from two halves. The copy
    // must be taken before the right half is cut.
    UiMesh secondHalf = fraction > 0.5f ? *this : UiMesh();
    Cut(centre, {1, 0});
    if (fraction <= 0.5f) return Cut(centre, beforeEnd);

    secondHalf.Cut(centre, {-1, 0});
    secondHalf.Cut(centre, beforeEnd);
    // The ends shift by the first half's vertex count, so this comes before the vertices are
    // appended.
    for (const Run& run : secondHalf.runs) runs.push_back({run.picture, vertices.size() + run.end});
    vertices.insert(vertices.end(), secondHalf.vertices.begin(), secondHalf.vertices.end());
}

} // namespace Engine
