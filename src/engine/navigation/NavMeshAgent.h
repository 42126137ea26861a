#pragma once

#include <span>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Walks its object along paths on the navigation mesh, at an even speed and through other agents.
///
/// The agent has a position of its own. While `updatePosition` is on, the object stands there, and moving the object
/// moves the agent; while it is off, the object is free to go elsewhere, and comes back when it is switched on.
class NavMeshAgent final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Enabled, and within reach of the mesh.
    bool IsOnNavMesh();
    /// Puts the agent and its object on the mesh near a position, with no path. Out of reach of the mesh it gives
    /// false, and they stand at the position itself.
    bool Warp(Vec3 target);
    Vec3 NextPosition();
    /// Moves the agent alone, keeping its path.
    void SetNextPosition(Vec3 value) { position = value; }

    /// Every agent has a lane of its own, so that a crowd fills the width of a street.
    NavMeshPath CalculatePath(Vec3 target);
    void SetPath(NavMeshPath path);
    void ResetPath();
    bool HasPath() const { return next < corners.size(); }
    /// The whole of the last path that was set.
    std::span<const Vec3> Corners() const { return corners; }
    /// Along the path to its end; 0 without one.
    float RemainingDistance() const { return remaining; }

    /// The three switches together.
    void SetUpdating(bool on);
    void SetUpdatePosition(bool on);
    bool UpdatesPosition() const { return updatePosition; }

    float speed = 6;
    /// Degrees a second.
    float angularSpeed = 540;
    float radius = 0.8f;
    /// Within this of the path's end the agent counts as there, though it walks on to the very end.
    float stoppingDistance = 0.2f;
    AreaMask areaMask = AllAreas;
    bool isStopped = false;
    bool updateRotation = true;
    /// Off, the object keeps its tilt as it turns.
    bool updateUpAxis = true;

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override { ResetPath(); }
    void FollowObject();
    void PlaceObject();
    void Walk(float seconds, const NavMesh& mesh);
    void Face(Vec3 direction, float seconds);

    Lane lane{.spread = 4};
    bool updatePosition = true;
    bool inCrowd = false;
    Vec3 position{0};
    /// Where the agent left its object, to notice when someone else has moved it.
    Vec3 placedAt{0};
    std::vector<Vec3> corners;
    size_t next = 0;
    float remaining = 0;
};

} // namespace Engine
