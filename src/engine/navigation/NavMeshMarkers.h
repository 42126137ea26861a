#pragma once

#include "engine/navigation/Footprint.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Node;
class Types;

/// A shape on the ground around its object. In content: a radius, `[width, depth]`, or a list of `[x, z]` corners.
struct GroundShape {
    std::vector<Vec2> corners;

    void Read(const Node& node);
};

/// Shapes the navigation mesh while it is enabled. It counts where it stood then; moving it later changes nothing.
class NavMeshMarker : public Behaviour {
public:
    virtual Footprint GetFootprint() const = 0;

protected:
    std::vector<Vec2> WorldOutline(const GroundShape& shape) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Ground that agents may walk on, at its object's height.
class NavMeshFloor final : public NavMeshMarker {
public:
    void Describe(Fields& fields) override;
    Footprint GetFootprint() const override;

    GroundShape shape;
    int area = 0;
};

/// Ground that agents walk around.
class NavMeshObstacle final : public NavMeshMarker {
public:
    void Describe(Fields& fields) override;
    Footprint GetFootprint() const override;

    GroundShape shape;
};

/// The navigation behaviours, and the `walkable` and `obstacle` keys of templates.
void RegisterNavigation(Types& types);

} // namespace Engine
