/*
 * Carves a `Shape` into the coloured faces of a surface. One method per kind first collects plain
 * polygons, upright and untapered; only when all are there is the range of heights known by which
 * taper and lean are measured. Each polygon is then deformed, placed and added to the surface. The
 * order of a polygon's corners decides which way it faces, so outlines are brought to one
 * direction and undersides are reversed. Random shades come from one seeded sequence, so the same
 * shape and detail give the same surface.
 */
#include <algorithm>
#include <numeric>

#include "engine/base/Random.h"
#include "engine/render/Shape.h"

namespace Engine {

namespace {

using Polygon = std::vector<Vec3>;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool IsClockwise(const std::vector<Vec2>& outline) {
    float area = 0;
    // Sums to twice the signed area. The corners (0, 0), (0, 1), (1, 1) give -1, so they run
    // clockwise.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area < 0;
}

/// Cuts a clockwise outline into triangles by clipping its ears.
std::vector<std::array<Vec2, 3>> Triangulated(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    // `misses` counts the corners refused in a row. Once it reaches the number left, no ear can be
    // found and the loop ends, even if the outline is not used up.
    for (std::size_t at = 0, misses = 0; outline.size() >= 3 && misses < outline.size();) {
        const std::size_t count = outline.size();
        at %= count;
        const Vec2 a = outline[(at + count - 1) % count], b = outline[at], c = outline[(at + 1) % count];
        const auto blocks = [&](Vec2 p) {
            // True for a point inside the triangle or on its edge. Points equal to a corner do not
            // block, so an outline may touch itself there.
            return p != a && p != b && p != c && Cross(b - a, p - a) <= 0 && Cross(c - b, p - b) <= 0 &&
                   Cross(a - c, p - c) <= 0;
        };
        // A left turn in a clockwise outline is a hollow corner, which cannot be an ear.
        if (Cross(b - a, c - b) > 0 || std::ranges::any_of(outline, blocks)) {
            ++at;
            ++misses;
            continue;
        }
        triangles.push_back({a, b, c});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(at));
        // Corners refused before may be ears now that a neighbour is gone.
        misses = 0;
    }
    return triangles;
}

/// A round shape's sides in a coarse carving. Stripes around it keep every side, or their pattern would change.
int CoarseSides(const Shape& shape) {
    if (shape.colours.size() > 1 || shape.sides < 5) return shape.sides;
    // About three quarters, rounded, but at least 4: 8 sides become 6, and 5 become 4.
    return std::max(4, (shape.sides * 3 + 2) / 4);
}

/// Turns one shape into faces: first as a plain solid, then tapered, roughened and placed.
class Carver {
public:
    // `sides` reads `isCoarse`, so that member must stay declared before it.
    Carver(const Shape& shape, Detail detail)
        : shape(shape),
          chance(shape.seed + 1),
          isCoarse(detail == Detail::Coarse),
          sides(isCoarse ? CoarseSides(shape) : shape.sides) {}

    Surface Carve() {
        switch (shape.kind) {
            case Shape::Kind::Box: Box(shape.colours[0]); break;
            case Shape::Kind::Lathe: Lathe(); break;
            case Shape::Kind::Polygon: Extrusion(); break;
            case Shape::Kind::Paving: Paving(); break;
        }
        Bounds plain;
        for (const auto& [polygon, colour] : polygons) {
            for (const Vec3& corner : polygon) plain.Include(corner);
        }
        for (auto& [polygon, colour] : polygons) {
            // The height runs from 0 at the lowest corner of the whole shape to 1 at the highest.
            for (Vec3& corner : polygon) corner = Deformed(corner, InverseLerp(plain.min.y, plain.max.y, corner.y));
            Finish(polygon, colour);
        }
        return std::move(surface);
    }

private:
    Colour ColourAt(std::size_t index) const { return shape.colours[index % shape.colours.size()]; }
    void Add(Polygon polygon, Colour colour) { polygons.emplace_back(std::move(polygon), colour); }
    void AddReversed(const Polygon& polygon, Colour colour) { Add({polygon.rbegin(), polygon.rend()}, colour); }

    /// The walls between two rings that run clockwise as seen from above.
    void Walls(const Polygon& lower, const Polygon& upper, Colour colour) {
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            Add({lower[i], lower[next], upper[next], upper[i]}, colour);
        }
    }

    void Box(Colour colour) {
        // Limited to half the smallest side, so that opposite cuts meet at most and never cross.
        const float bevel = std::min({shape.bevel, shape.size.x / 2, shape.size.y / 2, shape.size.z / 2});
        const float x = shape.size.x / 2 - bevel, z = shape.size.z / 2 - bevel;
        // Pushed out by the bevel, the ring is an octagon reaching the full size. With 0 its
        // corners coincide in pairs and form a rectangle: a size of 2 and a bevel of 0.25 put it
        // at 0.75 from the middle.
        const auto ring = [&](float y, float out) {
            return Polygon{{x, y, z + out},   {x + out, y, z},   {x + out, y, -z}, {x, y, -z - out},
                           {-x, y, -z - out}, {-x - out, y, -z}, {-x - out, y, z}, {-x, y, z + out}};
        };
        // Coarsely, only the upright edges are cut: the outline from above stays, at a third of the faces.
        const std::vector rings = isCoarse ? std::vector{ring(0, bevel), ring(shape.size.y, bevel)}
                                           : std::vector{ring(0, 0), ring(bevel, bevel),
                                                         ring(shape.size.y - bevel, bevel), ring(shape.size.y, 0)};
        AddReversed(rings.front(), colour);
        for (std::size_t i = 1; i < rings.size(); ++i) Walls(rings[i - 1], rings[i], colour);
        Add(rings.back(), shape.top.value_or(colour));
    }

    void Lathe() {
        const bool isWhole = shape.arc >= 360;
        // Eight sides take 45 degrees each, the first from -22.5 to 22.5. An arc of 90 runs from
        // -45 to 45.
        const float step = shape.arc / static_cast<float>(sides);
        // A whole turn has a flat side towards +z; a part of one is centred there.
        const float start = isWhole ? -step / 2 : -shape.arc / 2;
        const auto turned = [&](Vec2 point, int side) {
            // In a whole turn the last side ends on exactly the corners where the first begins, so
            // rounding leaves no seam.
            const float angle = glm::radians(start + step * static_cast<float>(isWhole ? side % sides : side));
            const float radius = point.x < 1e-5f ? 0 : point.x;
            return Vec3(radius * std::sin(angle), point.y, radius * std::cos(angle)) * shape.stretch;
        };

        std::vector<Vec2> profile = shape.points;
        // A closed profile, such as a ring's, encloses its solid by itself and needs no caps.
        const bool isClosed = glm::distance(profile.front(), profile.back()) < 1e-4f;
        const std::size_t bandCount = profile.size() - 1;
        const auto colourOf = [&](std::size_t band, int side) {
            // A level band that runs inwards, such as the upper rim of a ring.
            const bool facesUp = profile[band].y == profile[band + 1].y && profile[band].x > profile[band + 1].x;
            if (facesUp && shape.top) return *shape.top;
            return shape.bands.empty() ? ColourAt(side) : shape.bands[band % shape.bands.size()];
        };
        for (std::size_t band = 0; band < bandCount; ++band) {
            const Vec2 from = profile[band], to = profile[band + 1];
            for (int side = 0; side < sides; ++side) {
                // Faces outwards where the profile runs upwards, in the same corner order as
                // `Walls`.
                Add({turned(from, side), turned(from, side + 1), turned(to, side + 1), turned(to, side)},
                    colourOf(band, side));
            }
        }

        const auto cap = [&](Vec2 rim) {
            Polygon polygon;
            // A slice's cap starts at the axis, like a piece of cake.
            if (!isWhole) polygon.push_back(turned({0, rim.y}, 0));
            for (int side = 0; side <= sides; ++side) polygon.push_back(turned(rim, side));
            return polygon;
        };
        const Colour first = colourOf(0, 0), last = colourOf(bandCount - 1, 0);
        if (!isClosed) {
            Polygon bottom = cap(profile.front());
            // The first corner stays first: a slice of more than half a turn is only convex as seen from there.
            std::reverse(bottom.begin() + 1, bottom.end());
            Add(bottom, first);
            Add(cap(profile.back()), shape.top.value_or(last));
            // Two points on the axis complete the outline of the cut faces. The caps are made by
            // now, as they need the profile's own ends.
            profile.emplace_back(0, profile.back().y);
            profile.emplace_back(0, profile.front().y);
        }
        if (isWhole) return;
        // The repeated end point would count as a corner of its own.
        if (isClosed) profile.pop_back();
        if (!IsClockwise(profile)) std::ranges::reverse(profile);
        for (const auto& [a, b, c] : Triangulated(profile)) {
            // The two cuts face away from each other, hence the opposite orders.
            Add({turned(c, 0), turned(b, 0), turned(a, 0)}, first);
            Add({turned(a, sides), turned(b, sides), turned(c, sides)}, first);
        }
    }

    void Extrusion() {
        std::vector<Vec2> outline = shape.points;
        // Content may list the points in either direction; the walls would face inwards if this
        // were left out.
        if (!IsClockwise(outline)) std::ranges::reverse(outline);
        // An upright polygon is a lying one tipped over, so that its top faces -z.
        const auto at = [&](Vec2 point, float level) {
            return shape.upright ? Vec3(point, (0.5f - level) * shape.size.z)
                                 : Vec3(point.x, level * shape.size.y, point.y);
        };
        Polygon lower, upper;
        for (const Vec2& point : outline) {
            lower.push_back(at(point, 0));
            upper.push_back(at(point, 1));
        }
        Walls(lower, upper, ColourAt(0));
        // The outline may be hollow, while a face must be convex to be drawn as a fan.
        for (const auto& [a, b, c] : Triangulated(outline)) {
            Add({at(c, 0), at(b, 0), at(a, 0)}, ColourAt(0));
            Add({at(a, 1), at(b, 1), at(c, 1)}, shape.top.value_or(ColourAt(0)));
        }
    }

    /// Rows of tiles that lie just above a darker slab, which shows in the gaps.
    void Paving() {
        if (shape.size.y > 0) Box(ColourAt(0).Shaded(0.86f));
        const Vec2 whole(shape.size.x, shape.size.z);
        // Tiles are resized to fit a whole number: 7 across with tiles of 3 gives 2 columns of
        // 3.5.
        const Vec2 counts = glm::max(glm::round(whole / shape.tile), 1.f);
        const Vec2 pitch = whole / counts;
        const float y = shape.size.y + 0.015f, inset = shape.gap / 2;
        for (int row = 0; row < static_cast<int>(counts.y); ++row) {
            const float near = pitch.y * static_cast<float>(row) - whole.y / 2 + inset;
            const float far = near + pitch.y - shape.gap;
            const float shift = glm::fract(shape.stagger * static_cast<float>(row));
            // One column more than fits, because a shifted row has a cut tile at both ends. At a
            // width of 7, a pitch of 3.5 and a shift of half a tile, the tiles start at -1.75,
            // 1.75 and 5.25 and are clipped to 0 and 7. Unshifted, the extra tile has no width
            // left and is skipped.
            for (int column = 0; column <= static_cast<int>(counts.x); ++column) {
                const float start = pitch.x * (static_cast<float>(column) - shift);
                const float left = std::max(start, 0.f) - whole.x / 2 + inset;
                const float right = std::min(start + pitch.x, whole.x) - whole.x / 2 - inset;
                if (right - left < 0.01f) continue;
                Add({{left, y, near}, {left, y, far}, {right, y, far}, {right, y, near}},
                    Varied(ColourAt(row + column)));
            }
        }
    }

    // A shade of 0.05 gives a factor from 0.95 to 1.05. Each call advances the sequence, so adding
    // or reordering faces changes the shades of those after them.
    Colour Varied(Colour colour) { return colour.Shaded(1 + chance.Range(-shape.shade, shape.shade)); }

    Vec3 Deformed(Vec3 corner, float height) const {
        // The lean is added after the taper, and so is not scaled by it. With a taper of 0.5, a
        // corner at x 2 halfway up moves to 1.5 before leaning.
        const Vec2 across = Vec2(corner.x, corner.z) * glm::mix(Vec2(1), shape.taper, height) + shape.lean * height;
        corner = {across.x, corner.y, across.y};
        if (shape.jitter != 0) {
            // Seeded by the place, so that faces that share a corner stay joined.
            const glm::ivec3 cell = glm::round(corner * 97.3f);
            Random offsets(static_cast<std::uint64_t>(cell.x * 73856093LL ^ cell.y * 19349663LL ^ cell.z * 83492791LL) +
                           shape.seed);
            for (int axis = 0; axis < 3; ++axis) corner[axis] += offsets.Range(-shape.jitter, shape.jitter);
        }
        // Placed last, so that moving a shape does not change how it is roughened.
        return shape.placement * Vec4(corner, 1);
    }

    void Finish(const Polygon& polygon, Colour colour) {
        const auto add = [&](std::span<const Vec3> corners) {
            // Paving has varied its tiles already, and its slab keeps an even colour.
            const Colour shaded = shape.kind == Shape::Kind::Paving ? colour : Varied(colour);
            surface.Add(corners, {.castsShadow = shape.castsShadow, .glows = shape.glows, .colour = shaded});
        };
        if (shape.jitter == 0 || shape.kind == Shape::Kind::Paving) return add(polygon);
        // Jitter may bend a polygon out of its plane, so it is cut into triangles, each with a
        // shade of its own.
        for (std::size_t i = 2; i < polygon.size(); ++i) add(std::array{polygon[0], polygon[i - 1], polygon[i]});
    }

    const Shape& shape;
    Random chance;
    const bool isCoarse;
    const int sides;
    // Held back until the bounds of the whole shape are known.
    std::vector<std::pair<Polygon, Colour>> polygons;
    Surface surface;
};

} // namespace

Surface Shape::MakeSurface(Detail detail) const {
    return Carver(*this, detail).Carve();
}

} // namespace Engine
