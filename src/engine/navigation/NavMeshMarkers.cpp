/*
 * Turns the shapes in content into footprints for the navigation mesh. `Read` makes corners around
 * the object; an enabled marker joins `NavMesh`, which asks it for its footprint at the next
 * build, and `WorldOutline` then places the corners by where the object stands at that moment.
 */
#include "engine/navigation/NavMeshMarkers.h"

#include "engine/content/Fields.h"
#include "engine/content/Types.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/SplinePath.h"

namespace Engine {
namespace {

constexpr int CircleCorners = 12;
constexpr int LastArea = 15;

template <class Marker>
void AddShorthand(Types& types, const char* key) {
    types.AddShorthand(key, [key](SceneObject& object, Record& record) {
        const Node node = record.Require(key);
        if (!node.IsNull()) return node.ReadInto(object.GetOrAdd<Marker>()->shape);
        // A null in content takes the marker away again, if there is one.
        if (const auto marker = object.Get<Marker>()) marker->RemoveNow();
    });
}

} // namespace

void GroundShape::Read(const Node& node) {
    corners.clear();
    if (node.IsNumber()) {
        // The corners lie on the circle, 30 degrees apart, so the sides cut up to 3.4% inside the
        // radius.
        for (int i = 0; i < CircleCorners; ++i) {
            const float angle = glm::radians(360.f * i / CircleCorners);
            corners.push_back(Vec2(std::cos(angle), std::sin(angle)) * node.As<float>());
        }
    } else if (const auto elements = node.Elements(); !elements.empty() && elements[0].IsArray()) {
        node.ReadInto(corners);
        if (corners.size() < 3) node.Fail("a polygon needs three corners");
    } else {
        // `[4, 6]` gives a rectangle from (-2, -3) to (2, 3).
        const Vec2 half = node.As<Vec2>() / 2.f;
        corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    }
}

std::vector<Vec2> NavMeshMarker::WorldOutline(const GroundShape& shape) const {
    std::vector<Vec2> outline;
    for (const Vec2 corner : shape.corners) {
        const Vec3 world = Object().ToWorld({corner.x, 0, corner.y});
        outline.emplace_back(world.x, world.z);
    }
    return outline;
}

void NavMeshMarker::OnEnable() {
    Use<NavMesh>().Add(*this);
}

void NavMeshMarker::OnDisable() {
    if (auto* mesh = Runtime::Find<NavMesh>()) mesh->Remove(*this);
}

void NavMeshFloor::Describe(Fields& fields) {
    fields("shape", shape);
    fields.Optional("area", area);
}

Footprint NavMeshFloor::GetFootprint() const {
    // The area is clamped because the tile builder turns it into one bit of a 16-bit mask: 20
    // becomes 15.
    return {.outline = WorldOutline(shape), .height = Object().Position().y, .area = std::clamp(area, 0, LastArea)};
}

void NavMeshObstacle::Describe(Fields& fields) {
    fields("shape", shape);
}

Footprint NavMeshObstacle::GetFootprint() const {
    return {.outline = WorldOutline(shape), .blocks = true};
}

void RegisterNavigation(Types& types) {
    types.Add<NavMeshFloor, NavMeshObstacle, NavMeshAgent, SplinePath>();
    AddShorthand<NavMeshFloor>(types, "walkable");
    AddShorthand<NavMeshObstacle>(types, "obstacle");
}

} // namespace Engine
