/*
 * Finds the box that a ray meets first by testing every enabled collider in turn; boxes join the
 * list when enabled and leave it when disabled.
 */
#include "engine/render/Collider.h"

#include "engine/content/Fields.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

/// The colliders that are enabled.
struct Colliders final : Module {
    std::vector<BoxCollider*> all;
};

} // namespace

void BoxCollider::Describe(Fields& fields) {
    fields.Optional("at", at);
    fields("size", size);
}

Bounds BoxCollider::LocalBounds() const {
    // With `at` at the origin and a size of 2, the box spans -1 to 1 in x and z but 0 to 2 in y.
    const Vec3 corner = at - size * Vec3(0.5f, 0, 0.5f);
    return {corner, corner + size};
}

std::optional<float> BoxCollider::Hit(const Ray& ray) const {
    const Mat4& world = Object().WorldMatrix();
    // A placement scaled to zero along an axis has no inverse.
    if (glm::determinant(world) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(world);
    // The direction is left unnormalised, so a distance along it means the same in the box's space
    // as in the world.
    return LocalBounds().Entry(toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0));
}

void BoxCollider::OnEnable() {
    Use<Colliders>().all.push_back(this);
}

void BoxCollider::OnDisable() {
    if (auto* colliders = Runtime::Find<Colliders>()) std::erase(colliders->all, this);
}

Handle<BoxCollider> Pick(const Ray& ray) {
    BoxCollider* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (BoxCollider* collider : Use<Colliders>().all) {
        const auto distance = collider->Hit(ray);
        if (!distance || *distance >= least) continue;
        nearest = collider;
        least = *distance;
    }
    return nearest;
}

} // namespace Engine
