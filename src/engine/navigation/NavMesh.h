#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/navigation/Footprint.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Runtime.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

class NavMeshMarker;
struct NavTile;

/// A bit for each area that may be walked on.
using AreaMask = std::uint16_t;
constexpr AreaMask AllAreas = 0xFFFF;

/// A partial path ends as near to its target as the mesh allows.
enum class PathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    PathStatus status = PathStatus::Invalid;
    /// From the start to the end, both included.
    std::vector<Vec3> corners;
};

/// Where across a street a path runs.
struct Lane {
    /// From 0 on the left to 1 on the right.
    float side = 0.5f;
    /// About the farthest that it strays from the shortest way.
    float spread = 0;
};

/// Where agents can walk: every enabled floor, less every enabled obstacle. When markers come or go, the tiles that
/// they touch are built again before the next question is answered.
class NavMesh final : public Module {
public:
    NavMesh();
    ~NavMesh() override;

    void Add(NavMeshMarker& marker);
    void Remove(const NavMeshMarker& marker);
    /// Catches up with the markers now, for instance behind a loading screen.
    void Build();

    /// The point of the mesh nearest to a position as seen from above, if there is one within the distance.
    std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance, AreaMask areas = AllAreas);
    NavMeshPath FindPath(Vec3 from, Vec3 to, AreaMask areas = AllAreas, Lane lane = {});
    /// The height of the floor under a position, or the position's own where no tile is.
    float HeightAt(Vec3 position) const;

    /// How far from the mesh an agent or a target may be and still be drawn onto it.
    static constexpr float Reach = 3;

private:
    using TileKey = std::pair<int, int>;
    struct Source {
        Handle<NavMeshMarker> marker;
        /// Taken at the next build, by when a new object stands in its place.
        std::optional<Footprint> footprint;
        std::vector<TileKey> tiles;
    };

    void BuildTile(TileKey key);

    std::vector<Source> sources;
    std::set<TileKey> stale;
    bool hasNewSources = false;
    std::map<TileKey, std::unique_ptr<NavTile>> tiles;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
};

} // namespace Engine
