#pragma once

#include <optional>
#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

class Record;

/// A simple solid as content describes it; docs/art.md lists the keys.
struct Shape {
    enum class Kind { Box, Lathe, Polygon, Paving };

    Shape() = default;
    /// Takes "shape" and the keys that go with it.
    explicit Shape(Record& record);

    /// White, 1 across and without a shadow.
    static Shape Ball(int sides);

    Surface MakeSurface(Detail detail = Detail::Full) const;

    Kind kind = Kind::Box;
    Vec3 size{1};
    /// The (radius, height) pairs of a lathe or the outline of a polygon, before `stretch`.
    std::vector<Vec2> points;
    Vec3 stretch{1};
    /// A polygon that stands in the x-y plane, `size.z` thick.
    bool upright = false;
    int sides = 10;
    float arc = 360;
    float bevel = 0;
    Vec2 tile{2};
    float gap = 0.12f;
    float stagger = 0.5f;

    Vec2 taper{1};
    Vec2 lean{0};
    float jitter = 0;
    int seed = 0;
    Mat4 placement{1};

    std::vector<Colour> colours{Colour::White()};
    std::vector<Colour> bands;
    std::optional<Colour> top;
    float shade = 0;
    bool castsShadow = true;
    bool glows = false;
};

} // namespace Engine
