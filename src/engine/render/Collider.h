#pragma once

#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/Geometry.h"

namespace Engine {

/// A box by which its object can be pointed at. Like a shape, it stands on `at`.
class BoxCollider final : public Behaviour, public IStationary {
public:
    void Describe(Fields& fields) override;

    Bounds LocalBounds() const;
    /// How far along the ray the box begins.
    std::optional<float> Hit(const Ray& ray) const;

    Vec3 at{0};
    Vec3 size{1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The nearest enabled collider on a ray, or null.
Handle<BoxCollider> Pick(const Ray& ray);

} // namespace Engine
