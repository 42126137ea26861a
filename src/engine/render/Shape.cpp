/*
 * Reads a shape from a content record, reducing the many names to four kinds plus a profile, taper
 * or lean. Reading goes in a fixed order: what the name implies comes first, then a span between
 * two points, then the keys common to all shapes, which may override the defaults set before. No
 * faces are made here.
 */
#include "engine/render/Shape.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Fields.h"

namespace Engine {

namespace {

constexpr int MostSides = 96;

int TakeCount(Record& record, std::string_view key, int fallback, int least) {
    const auto node = record.Take(key);
    // The limits apply to a value in the record, not to the fallback.
    return node ? static_cast<int>(node->AsInteger(least, MostSides)) : fallback;
}

/// Points on a circle of the given radius, from one angle above the horizontal to another.
std::vector<Vec2> ArcProfile(Vec2 centre, float radius, float from, float to, int steps) {
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        // Both ends are included: four steps from -90 to 90 give five points. There must be at
        // least one step.
        const float angle = glm::radians(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

void ReadPoints(Shape& shape, const Node& node, std::size_t least) {
    node.ReadInto(shape.points);
    if (shape.points.size() < least) node.Fail(fmt::format("needs at least {} points", least));
}

void ReadRound(Shape& shape, const std::string& name, Record& record) {
    const bool isBall = name == "sphere" || name == "dome";
    float radius = shape.size.x / 2;
    // A radius of 2 makes a sphere 4 by 4 by 4 and a dome 4 by 2 by 4; the others keep their
    // height.
    if (record.Take("radius", radius)) {
        shape.size = {radius * 2, name == "sphere" ? radius * 2 : isBall ? radius : shape.size.y, radius * 2};
    }
    shape.kind = Shape::Kind::Lathe;
    shape.sides = TakeCount(record, "sides", isBall ? 8 : name == "ring" || name == "torus" ? 14 : 10, 3);
    record.Take("arc", shape.arc);

    float thickness = radius / 4;
    if (name == "ring" || name == "torus") record.Take("thickness", thickness);
    if (name == "sphere") {
        // A profile of diameter 1, which `stretch` later brings to size. Eight sides give five
        // rings by default.
        shape.points = ArcProfile(Vec2(0), 0.5f, -90, 90, TakeCount(record, "rings", (shape.sides + 2) / 2, 2));
    } else if (name == "dome") {
        shape.points = ArcProfile(Vec2(0), 1, 0, 90, TakeCount(record, "rings", (shape.sides + 3) / 4, 1));
        // Halved across only, leaving a dome of height 1 and diameter 1 before stretching.
        for (Vec2& point : shape.points) point.x /= 2;
    } else if (name == "ring") {
        // A radius of 4 and a thickness of 1 give 0.375, which a stretch of 8 turns into an inner
        // radius of 3. Repeating the first point closes the profile, so it gets no caps.
        const float inner = 0.5f * (1 - thickness / radius);
        shape.points = {{inner, 0}, {0.5f, 0}, {0.5f, 1}, {inner, 1}, {inner, 0}};
    } else if (name == "torus") {
        // In real units, unlike the profiles above, and closed because both angles meet at the
        // bottom.
        shape.points = ArcProfile({radius, 0}, thickness / 2, -90, 270, TakeCount(record, "rings", 4, 3));
    } else if (name == "lathe") {
        ReadPoints(shape, record.Require("profile"), 2);
    } else {
        shape.points = {{0.5f, 0}, {0.5f, 1}};
        if (name == "cone") shape.taper = Vec2(0);
    }
    record.Take("bands", shape.bands);
}

/// Reads what only some shapes have.
void ReadKind(Shape& shape, const Node& nameNode, Record& record) {
    const std::string& name = nameNode.AsString();
    if (name == "box") {
        record.Take("bevel", shape.bevel);
    } else if (name == "prism" || name == "wedge") {
        // A prism narrows to a ridge along z, a wedge to an edge along x. The lean moves that edge
        // over the +z side, which thus stands upright.
        shape.taper = name == "prism" ? Vec2(0, 1) : Vec2(1, 0);
        if (name == "wedge") shape.lean.y = shape.size.z / 2;
    } else if (name == "polygon") {
        shape.kind = Shape::Kind::Polygon;
        ReadPoints(shape, record.Require("points"), 3);
        // Giving a depth at all is what stands the polygon up.
        shape.upright = record.Take("depth", shape.size.z);
    } else if (name == "paving") {
        shape.kind = Shape::Kind::Paving;
        shape.shade = 0.05f;
        shape.castsShadow = false;
        record.Take("tile", shape.tile);
        record.Take("gap", shape.gap);
        record.Take("stagger", shape.stagger);
        if (std::min(shape.tile.x, shape.tile.y) <= std::max(shape.gap, 0.f)) nameNode.Fail("the tiles are too small");
    } else if (name == "cylinder" || name == "cone" || name == "sphere" || name == "dome" || name == "ring" ||
               name == "torus" || name == "lathe") {
        ReadRound(shape, name, record);
    } else {
        nameNode.Fail("unknown shape");
    }
}

/// Lays the shape's own y axis from one point to another, keeping its x axis level.
void ReadSpan(Shape& shape, Record& record, bool isCentred) {
    Vec3 from(0), to(0);
    if (!record.Take("to", to)) return;
    record.Take("from", from);
    const Vec3 span = to - from;
    shape.size.y = glm::length(span);
    // First the tilt from the vertical, then the heading. A span of (3, 0, 0) gives 90 degrees for
    // both.
    const Vec3 turn(std::atan2(glm::length(Vec2(span.x, span.z)), span.y), std::atan2(span.x, span.z), 0);
    shape.placement =
        glm::translate(Mat4(1), isCentred ? (from + to) / 2.f : from) * glm::mat4_cast(Euler(glm::degrees(turn)));
}

} // namespace

Shape::Shape(Record& record) {
    const Node name = record.Require("shape");
    record.Take("size", size);
    // Comes after the size, so it wins over the size's y.
    record.Take("height", size.y);
    ReadKind(*this, name, record);
    ReadSpan(*this, record, name.AsString() == "sphere");
    // Has to follow `ReadSpan`, which may have changed the height. A lathe's or torus's profile
    // already has its real size.
    if (kind == Kind::Lathe && name.AsString() != "lathe" && name.AsString() != "torus") stretch = size;
    if (bool centred = false; record.Take("centred", centred) && centred) {
        // Shifts along the shape's own y axis, even if a span has tilted it.
        placement = glm::translate(placement, Vec3(0, -size.y / 2, 0));
    }

    record.Take("taper", taper);
    record.Take("lean", lean);
    record.Take("jitter", jitter);
    record.Take("seed", seed);
    record.Take("top", top);
    record.Take("shade", shade);
    record.Take("shadow", castsShadow);
    record.Take("glow", glows);

    const auto colour = bands.empty() ? record.Require("colour") : record.Take("colour");
    if (colour) colours = colour->IsArray() ? colour->As<std::vector<Colour>>() : std::vector{colour->As<Colour>()};
    // The carver takes a colour by index modulo the count, so the list must not be empty.
    if (colours.empty()) colours.emplace_back();
}

Shape Shape::Ball(int sides) {
    Shape ball;
    ball.kind = Kind::Lathe;
    ball.sides = sides;
    ball.points = ArcProfile(Vec2(0), 0.5f, -90, 90, (sides + 2) / 2);
    ball.castsShadow = false;
    return ball;
}

} // namespace Engine
