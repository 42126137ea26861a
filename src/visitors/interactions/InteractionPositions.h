#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/entities/EntityId.h"
#include "engine/base/Enum.h"
#include "engine/scene/Behaviour.h"

namespace Core {
class Entity;
}

namespace Project {

/// What an agent comes to an object for.
NAMED_ENUM(InteractionContext, std::int32_t, Approach = 0);

namespace WorldService {
inline Vec3 LandPosition(Vec3 position) {
    return {position.x, 0, position.z};
}
} // namespace WorldService

/// One place to stand at an object, and who stands there.
class InteractionPositionInfo {
public:
    InteractionPositionInfo(Vec3 position, float maxInteractionDistance)
        : position(position), maxInteractionDistance(maxInteractionDistance) {}

    /// Until it is released or the occupier ends.
    void Occupy(Entity& entity);
    void Release();
    bool Occupied() const { return occupied; }
    EntityId Occupier() const { return occupier; }
    bool OccupiedBy(const Entity& entity) const;

    Vec3 position;
    float maxInteractionDistance;

private:
    Lifetime subscription;
    bool occupied = false;
    EntityId occupier;
};

using InteractionPosition = std::shared_ptr<InteractionPositionInfo>;

/// The places from which an object can be used. A query for the best gives null if there is none.
class InteractionPositions : public Behaviour {
public:
    using List = std::vector<InteractionPosition>;

    void Describe(Fields& fields) override;

    virtual bool PositionIsUnique() const = 0;
    InteractionPosition GetBestInteractionPosition(const Entity& agent);
    InteractionPosition GetBestInteractionPosition(const Handle<SceneObject>& agent);
    /// They are the same for every agent, and are worked out again only once the object has moved.
    const List& GetAllInteractionPositions();

    // Only fixed points keep track of who is on them.
    virtual void OccupyPosition(Entity&, InteractionPositionInfo&) {}
    virtual void ReleasePosition(const Entity&) {}
    virtual void ReleaseAllPositions() {}

protected:
    virtual InteractionPosition FindBest(const Handle<SceneObject>& agent) = 0;
    /// Brings the list, which is empty at first, up to date.
    virtual void Refresh(List& infos) = 0;

    InteractionPosition NewPosition(Vec3 position) const;
    /// Level unit vectors: the object's forward, and the way to an agent.
    Vec3 LevelForward() const;
    Vec3 DirectionTo(const Handle<SceneObject>& agent) const;

private:
    float maxInteractionDistance = 0;
    List cachedInteractionInfos;
    std::optional<Vec3> positionForCalculatingCache;
};

/// Fixed points, which can be occupied. The best is the nearest free one, or the nearest if none is free.
class TransformInteractionPositions final : public InteractionPositions {
public:
    void Describe(Fields& fields) override;
    bool PositionIsUnique() const override { return positions.size() < 2; }

    void OccupyPosition(Entity& agent, InteractionPositionInfo& info) override { info.Occupy(agent); }
    void ReleasePosition(const Entity& agent) override;
    void ReleaseAllPositions() override;

private:
    InteractionPosition FindBest(const Handle<SceneObject>& agent) override;
    void Refresh(List& infos) override;

    std::vector<Handle<SceneObject>> positions;
};

/// Points on a circle around the object.
class RadiusInteractionPositions final : public InteractionPositions {
public:
    void Describe(Fields& fields) override;
    bool PositionIsUnique() const override { return false; }

private:
    InteractionPosition FindBest(const Handle<SceneObject>& agent) override;
    void Refresh(List& infos) override;

    float radius = 1;
    int totalPositionsTries = 4;
};

/// The first points of the navigation mesh that are met on stepping outwards from the object.
class NearestOnNavMeshPositions final : public InteractionPositions {
public:
    void Describe(Fields& fields) override;
    bool PositionIsUnique() const override { return positionIsUnique; }

    static Vec3 RotatedDirection(Vec3 direction, float eulerAngle) { return Euler({0, eulerAngle, 0}) * direction; }
    std::optional<Vec3> GetPositionOnNavMesh(Vec3 direction, std::uint16_t areaMask) const;

private:
    InteractionPosition FindBest(const Handle<SceneObject>& agent) override;
    void Refresh(List& infos) override;

    bool positionIsUnique = false;
    float centerOffset = 2.4f;
    float stepSize = 0.5f;
    int stepCount = 4;
    int totalPositionsTries = 6;
};

/// The positions for one purpose.
struct Interaction {
    void Describe(Fields& fields);

    InteractionContext context = InteractionContext::Approach;
    Handle<InteractionPositions> interactionPositions;
};

/// An object's sets of positions, by purpose.
class InteractionPositionsController final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Without a set for the context it logs, and gives the first interaction's, if any.
    Handle<InteractionPositions> GetInteractionPositions(InteractionContext context) const;
    InteractionPosition GetBestInteractionPosition(InteractionContext context, const Handle<SceneObject>& agent) const;
    InteractionPosition GetBestInteractionPosition(InteractionContext context, const Entity& agent) const;
    InteractionPositions::List GetAllInteractionPosition(InteractionContext context) const;
    void ReleaseAllPositions() const;

private:
    std::vector<Interaction> interactions;
};

} // namespace Project
