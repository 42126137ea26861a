/*
 * Walks agents along their paths. `SetPath` stores the corners and enlists the agent in the
 * `Crowd`, which moves its members in the navigation phase and drops those whose path is done. The
 * agent's own position leads while it walks: `FollowObject` must run before it is used, to adopt a
 * move of the object from outside, and `PlaceObject` after it changes, to carry the object along.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"

namespace Engine {
namespace {

/// Steps are climbed at this share of the walking speed.
constexpr float ClimbRate = 0.8f;

Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

float LengthFrom(Vec3 start, std::span<const Vec3> corners) {
    float length = 0;
    for (const Vec3 corner : corners) length += glm::length(Level(corner - std::exchange(start, corner)));
    return length;
}

} // namespace

/// Moves the agents that have a path; those that stand cost nothing.
class Crowd final : public Module {
public:
    Crowd() {
        Frame::Every(Phase::Navigation).Subscribe([this] { Walk(); }).AddTo(lifetime);
    }

    void Add(NavMeshAgent& agent) {
        if (!std::exchange(agent.inCrowd, true)) agents.emplace_back(&agent);
    }

private:
    void Walk() {
        const float seconds = Frame::Delta();
        const NavMesh& mesh = Use<NavMesh>();
        std::erase_if(agents, [&](const Handle<NavMeshAgent>& agent) {
            if (!agent) return true;
            if (agent->HasPath() && !agent->isStopped) agent->Walk(seconds, mesh);
            agent->inCrowd = agent->HasPath();
            return !agent->inCrowd;
        });
    }

    std::vector<Handle<NavMeshAgent>> agents;
    Lifetime lifetime;
};

void NavMeshAgent::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("angularSpeed", angularSpeed);
    fields.Optional("radius", radius);
    fields.Optional("stoppingDistance", stoppingDistance);
    fields.Optional("areaMask", areaMask);
    fields.Optional("spread", lane.spread);
}

void NavMeshAgent::OnEnable() {
    position = Object().Position();
    placedAt = Object().LocalPosition();
    lane.side = Chance().Value();
}

bool NavMeshAgent::IsOnNavMesh() {
    return IsActiveAndEnabled() && Use<NavMesh>().NearestPoint(NextPosition(), NavMesh::Reach, areaMask);
}

bool NavMeshAgent::Warp(Vec3 target) {
    const auto point = Use<NavMesh>().NearestPoint(target, NavMesh::Reach, areaMask);
    ResetPath();
    position = point.value_or(target);
    PlaceObject();
    return point.has_value();
}

Vec3 NavMeshAgent::NextPosition() {
    FollowObject();
    return position;
}

NavMeshPath NavMeshAgent::CalculatePath(Vec3 target) {
    return Use<NavMesh>().FindPath(NextPosition(), target, areaMask, lane);
}

void NavMeshAgent::SetPath(NavMeshPath path) {
    // Comes before the new path is stored, because a move of the object noticed later would drop
    // that path.
    FollowObject();
    ResetPath();
    if (path.corners.empty() || !IsActiveAndEnabled()) return;
    corners = std::move(path.corners);
    // An agent that stands just off the mesh walks onto it instead of jumping there.
    if (glm::distance(Level(position), Level(corners[0])) > 0.01f) corners.insert(corners.begin(), position);
    // The first corner is where the agent stands, so a path of a single corner counts as finished.
    next = 1;
    remaining = LengthFrom(corners[0], Corners().subspan(next));
    Use<Crowd>().Add(*this);
}

void NavMeshAgent::ResetPath() {
    corners.clear();
    next = 0;
    remaining = 0;
}

void NavMeshAgent::SetUpdating(bool on) {
    SetUpdatePosition(on);
    updateRotation = updateUpAxis = on;
}

void NavMeshAgent::SetUpdatePosition(bool on) {
    FollowObject();
    if (std::exchange(updatePosition, on) != on && on) PlaceObject();
}

void NavMeshAgent::FollowObject() {
    // The local position is compared, so a parent that carries the object along does not drop the
    // path.
    if (!updatePosition || Object().LocalPosition() == placedAt) return;
    position = Object().Position();
    placedAt = Object().LocalPosition();
    ResetPath();
}

void NavMeshAgent::PlaceObject() {
    Object().SetPosition(position);
    // Read back instead of worked out from `position`, as the exact comparison in `FollowObject`
    // would trip over rounding.
    placedAt = Object().LocalPosition();
}

void NavMeshAgent::Walk(float seconds, const NavMesh& mesh) {
    FollowObject();
    // An agent that leaves its object alone may have been put back beside it.
    if (!updatePosition) remaining = LengthFrom(position, Corners().subspan(next));
    Vec3 direction(0);
    // One stride can round several corners: at speed 6, a frame of 0.1 seconds gives 0.6, of which
    // a corner 0.2 away leaves 0.4 for the next stretch.
    for (float stride = speed * seconds; stride > 0 && HasPath();) {
        const Vec3 way = Level(corners[next] - position);
        const float distance = glm::length(way), step = std::min(stride, distance);
        if (distance > 0) direction = way / distance;
        position += direction * step;
        stride -= step;
        remaining -= step;
        // Exact, since `std::min` gives back `distance` itself; corners that coincide are passed
        // with a step of 0.
        if (step == distance) ++next;
    }
    if (direction == Vec3(0)) return;

    // At speed 6, a frame of 0.1 seconds changes the height by 0.48 at most; the step that ends
    // the path has no limit, so that the agent finishes at the floor's height.
    const float climb = HasPath() ? speed * seconds * ClimbRate : std::numeric_limits<float>::max();
    position.y += std::clamp(mesh.HeightAt(position) - position.y, -climb, climb);
    remaining = HasPath() ? std::max(remaining, 0.f) : 0;
    if (updatePosition) PlaceObject();
    if (updateRotation) Face(direction, seconds);
}

void NavMeshAgent::Face(Vec3 direction, float seconds) {
    const Quat current = Object().Rotation();
    const Vec3 forward = current * Vec3(0, 0, 1);
    if (glm::dot(forward, direction) > 0.99999f) return;
    Quat wanted = LookRotation(direction);
    // Applies the turn from the present heading to the wanted one on top of the current rotation,
    // which keeps the tilt.
    if (!updateUpAxis) wanted = wanted * glm::inverse(LookRotation(Level(forward))) * current;
    Object().SetRotation(RotateTowards(current, wanted, angularSpeed * seconds));
}

} // namespace Engine
