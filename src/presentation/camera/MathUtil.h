#pragma once

#include "core/Namespaces.h"
#include "engine/render/Camera.h"

/// Where cameras meet the ground, which is the plane y = 0.
namespace Project::MathUtil {

Vec3 GetPointInPlane(const Ray& ray);
Vec3 GetPointInPlane(const Camera& camera, Vec2 screenPoint);

/// The ground point in the middle of a camera's view; zero if it looks away from the ground.
Vec3 CalculateFocusedPoint(const Camera& camera);
/// Where a camera must stand, at its present height, to look at the x and z of a point.
Vec3 CalculateCameraPositionToFocusOnPoint(const Camera& camera, Vec3 point);

/// Slides a camera along its line of sight until it is that far from the ground.
void KeepDistance(Camera& camera, float distance);

} // namespace Project::MathUtil
