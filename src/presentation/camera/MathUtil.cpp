/*
 * Intersects lines of sight with the ground and derives camera positions from the hit.
 */
#include "presentation/camera/MathUtil.h"

namespace Project::MathUtil {
namespace {

Ray LineOfSight(const Camera& camera) {
    return {camera.Object().Position(), camera.Object().Forward()};
}

} // namespace

Vec3 GetPointInPlane(const Ray& ray) {
    // From height 10 with direction y of -0.5 the ground is 20 steps along the ray. The
    // direction's y must not be 0.
    return ray.At(-ray.origin.y / ray.direction.y);
}

Vec3 GetPointInPlane(const Camera& camera, Vec2 screenPoint) {
    return GetPointInPlane(camera.ScreenPointToRay(screenPoint));
}

Vec3 CalculateFocusedPoint(const Camera& camera) {
    const Ray sight = LineOfSight(camera);
    // Opposite signs mean the ray heads towards the ground.
    return sight.origin.y * sight.direction.y < 0 ? GetPointInPlane(sight) : Vec3(0);
}

Vec3 CalculateCameraPositionToFocusOnPoint(const Camera& camera, Vec3 point) {
    const Vec3 focused = CalculateFocusedPoint(camera);
    return camera.Object().Position() + Vec3(point.x - focused.x, 0, point.z - focused.z);
}

void KeepDistance(Camera& camera, float distance) {
    const Ray sight = LineOfSight(camera);
    // The distance runs along the line of sight; it is not the height.
    camera.Object().SetPosition(GetPointInPlane(sight) - sight.direction * distance);
}

} // namespace Project::MathUtil
