/*
 * Keeps a tiled Detour mesh in step with the markers and answers questions about it. `Add` and
 * `Remove` just note what changed; `NearestPoint` and `FindPath` start with `Build`, which
 * rebuilds each stale tile from the footprints that touch it. The mesh lies flat at height zero,
 * so `Search` works in x and z alone, and `HeightAt` puts the floors' heights back into the
 * answers at the end. `HeightAt` does not build; it reads the tiles of the last build.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavMeshMarkers.h"
#include "engine/navigation/NavTile.h"

namespace Engine {
namespace {

// Detour packs tile, polygon and a reuse counter into one reference. With 32-bit references these
// limits take 10 and 11 bits and leave 11 for the counter; Detour refuses to start with fewer than
// 10.
constexpr int MaxTiles = 1024;
constexpr int MaxPolygonsPerTile = 2048;
constexpr int SearchNodes = 4096;
constexpr int MaxPathPolygons = 512;
constexpr int MaxPathCorners = 128;
/// Shorter stretches are walked dead straight.
constexpr float ShortestStraight = 16;
constexpr float LongestMerge = 14;
constexpr float SteepestMerge = 0.25f;

Vec3 Flat(Vec3 point) {
    return {point.x, 0, point.z};
}

Vec3 RightOf(Vec3 way) {
    return Normalized({way.z, 0, -way.x});
}

// Rounds down rather than towards zero: -1 lies in tile -1, not in tile 0.
int TileOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate / NavTile::Size));
}

/// Questions to the flat mesh, for one set of areas.
class Search {
public:
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    Search(const dtNavMeshQuery& query, AreaMask areas) : query(query) { filter.setIncludeFlags(areas); }

    std::optional<Spot> Nearest(Vec3 position, float maxDistance) const {
        const Vec3 centre = Flat(position), extents(maxDistance, 1, maxDistance);
        Spot spot;
        query.findNearestPoly(&centre.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
        spot.point.y = 0;
        // Detour searches a square box, whose corners reach beyond the distance: with 3, a point
        // 2.5 off in both x and z would be found, though it is 3.54 away.
        if (!spot.polygon || glm::distance(centre, spot.point) > maxDistance) return std::nullopt;
        return spot;
    }

    NavMeshPath Shortest(const Spot& from, const Spot& to) const {
        dtPolyRef corridor[MaxPathPolygons];
        int length = 0;
        query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, corridor, &length,
                       MaxPathPolygons);
        if (length == 0) return {};

        NavMeshPath path{corridor[length - 1] == to.polygon ? PathStatus::Complete : PathStatus::Partial};
        path.corners.resize(MaxPathCorners);
        int count = 0;
        query.findStraightPath(&from.point.x, &to.point.x, corridor, length, &path.corners[0].x, nullptr, nullptr,
                               &count, MaxPathCorners);
        path.corners.resize(count);
        for (Vec3& corner : path.corners) corner.y = 0;
        return path;
    }

    /// How much of the straight way between two points can be walked, from 0 to 1.
    float ClearShare(Vec3 from, Vec3 to) const {
        // Corners lie exactly on the mesh's edge, where a ray could start on either side of it.
        const Vec3 inset = Normalized(to - from) * 0.05f;
        const auto start = Nearest(from + inset, 0.01f);
        if (!start) return 0;
        const Vec3 end = to - inset;
        dtRaycastHit hit{};
        query.raycast(start->polygon, &start->point.x, &end.x, &filter, 0, &hit);
        // Detour reports a ray that meets no edge as a huge `t`; the cap makes that exactly 1,
        // which `IsClear` relies on.
        return std::min(hit.t, 1.f);
    }

    bool IsClear(Vec3 from, Vec3 to) const { return ClearShare(from, to) == 1; }

    /// Drops corners that only the choice of polygons put there, as happens across open squares.
    void CutCorners(std::vector<Vec3>& corners) const {
        // After a cut `i` stays, so the next corner is tried against the same predecessor: in A B
        // C D, once B is gone, C goes too if A sees D.
        for (size_t i = 1; i + 1 < corners.size();) {
            if (IsClear(corners[i - 1], corners[i + 1])) {
                corners.erase(corners.begin() + i);
            } else {
                ++i;
            }
        }
    }

    void KeepLane(std::vector<Vec3>& corners, Lane lane) const {
        for (size_t i = 1; i + 1 < corners.size(); ++i) {
            const Vec3 before = corners[i - 1], corner = corners[i], after = corners[i + 1];
            // A shortest way hugs the inside of its bends, so a corner has its room on the
            // outside. From (0, 0) over (0, 10) to (10, 10) in x and z is a right turn, and
            // `outwards` points left: a lane with side 1 keeps the inner corner, one with side 0
            // swings out by the whole room.
            const Vec3 outwards = Normalized(Normalized(corner - before) - Normalized(after - corner));
            const bool turnsLeft = glm::dot(outwards, RightOf(after - before)) > 0;
            const Vec3 room = Room(corner, outwards * lane.spread);
            corners[i] = Shifted(before, corner, after, room * (turnsLeft ? lane.side : 1 - lane.side));
        }
        // Goes backwards, so that the points put in do not move the stretches still to be visited.
        for (size_t i = corners.size() - 1; i > 0; --i) {
            const Vec3 from = corners[i - 1], way = corners[i] - from;
            const float length = glm::length(way);
            if (length < ShortestStraight) continue;
            // The lane is joined gently, near each end of the straight.
            const float merge = std::min(length / 3, LongestMerge);
            // A straight of 30 has a merge of 10, so it is shifted by 2.5 at most, even with a
            // spread of 4.
            const Vec3 across = RightOf(way) * std::min(lane.spread, merge * SteepestMerge);
            // The far point goes in first. The near one then takes the same index and is checked
            // against the far one, its true successor.
            for (const float distance : {length - merge, merge}) {
                const Vec3 point = from + way * (distance / length);
                const Vec3 shift = Lerp(Room(point, -across), Room(point, across), lane.side);
                corners.insert(corners.begin() + i, Shifted(from, point, corners[i], shift));
            }
        }
    }

private:
    Vec3 Room(Vec3 point, Vec3 reach) const { return reach * ClearShare(point, point + reach); }

    /// The corner moved by as much of `shift` as leaves both of its stretches on the mesh.
    Vec3 Shifted(Vec3 before, Vec3 corner, Vec3 after, Vec3 shift) const {
        for (const float share : {1.f, 0.6f, 0.3f}) {
            const Vec3 moved = corner + shift * share;
            if (IsClear(moved, before) && IsClear(moved, after)) return moved;
        }
        return corner;
    }

    const dtNavMeshQuery& query;
    dtQueryFilter filter;
};

} // namespace

NavMesh::NavMesh() : mesh(std::make_unique<dtNavMesh>()), query(std::make_unique<dtNavMeshQuery>()) {
    // The origin is zero so that Detour places its tiles where `TileOf` expects them. The mesh
    // must be set up before the query that reads it.
    const dtNavMeshParams params{{0, 0, 0}, NavTile::Size, NavTile::Size, MaxTiles, MaxPolygonsPerTile};
    if (dtStatusFailed(mesh->init(&params)) || dtStatusFailed(query->init(mesh.get(), SearchNodes))) {
        throw std::runtime_error("Cannot set up the navigation mesh");
    }
}

NavMesh::~NavMesh() = default;

void NavMesh::Add(NavMeshMarker& marker) {
    sources.push_back({&marker});
    hasNewSources = true;
}

void NavMesh::Remove(const NavMeshMarker& marker) {
    const auto source = std::ranges::find_if(sources, [&](const Source& each) { return each.marker == &marker; });
    if (source == sources.end()) return;
    stale.insert(source->tiles.begin(), source->tiles.end());
    sources.erase(source);
}

void NavMesh::Build() {
    if (std::exchange(hasNewSources, false)) {
        for (Source& source : sources) {
            if (source.footprint) continue;
            source.footprint = source.marker->GetFootprint();
            if (source.footprint->outline.size() < 3) continue;
            Vec2 low = source.footprint->outline[0], high = low;
            for (const Vec2 corner : source.footprint->outline) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
            constexpr float Margin = NavTile::Border * NavTile::CellSize;
            // A tile is also shaped by what lies in its border, 2 units wide: a footprint from 1
            // to 31 along x touches tiles -1, 0 and 1. This order of loops leaves the keys sorted,
            // as the binary search in `BuildTile` needs.
            for (int x = TileOf(low.x - Margin); x <= TileOf(high.x + Margin); ++x) {
                for (int z = TileOf(low.y - Margin); z <= TileOf(high.y + Margin); ++z) source.tiles.emplace_back(x, z);
            }
            stale.insert(source.tiles.begin(), source.tiles.end());
        }
    }
    while (!stale.empty()) BuildTile(stale.extract(stale.begin()).value());
}

void NavMesh::BuildTile(TileKey key) {
    const auto [x, z] = key;
    // The old tile must leave the mesh before its bytes are freed on the next line, since Detour
    // reads them in place.
    if (const dtTileRef old = mesh->getTileRefAt(x, z, 0)) mesh->removeTile(old, nullptr, nullptr);
    tiles.erase(key);

    std::vector<const Footprint*> footprints;
    for (const Source& source : sources) {
        if (std::ranges::binary_search(source.tiles, key)) footprints.push_back(&*source.footprint);
    }
    auto tile = std::make_unique<NavTile>(NavTile::Build(x, z, footprints));
    if (tile->polygons.empty()) return;
    // Without the flag that hands the data over, Detour neither copies nor frees it, so `tiles`
    // must own the bytes as long as they are in the mesh.
    if (dtStatusFailed(mesh->addTile(tile->polygons.data(), static_cast<int>(tile->polygons.size()), 0, 0, nullptr))) {
        throw std::runtime_error("The navigation mesh is too large");
    }
    tiles.emplace(key, std::move(tile));
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 position, float maxDistance, AreaMask areas) {
    Build();
    const Search search(*query, areas);
    // A wide search looks at every polygon in its box, so it is widened only as far as it takes.
    for (float radius = std::min(maxDistance, Reach);; radius = std::min(maxDistance, radius * 3)) {
        // For a distance of 20 the radii go 3, 9, 20. `Nearest` turns down points beyond its
        // radius, so the first hit is the nearest of all.
        if (const auto spot = search.Nearest(position, radius)) {
            return Vec3(spot->point.x, HeightAt(spot->point), spot->point.z);
        }
        if (radius >= maxDistance) return std::nullopt;
    }
}

NavMeshPath NavMesh::FindPath(Vec3 from, Vec3 to, AreaMask areas, Lane lane) {
    Build();
    const Search search(*query, areas);
    const auto start = search.Nearest(from, Reach), end = search.Nearest(to, Reach);
    if (!start || !end) return {};

    NavMeshPath path = search.Shortest(*start, *end);
    if (path.corners.empty()) return {};
    search.CutCorners(path.corners);
    if (lane.spread > 0) search.KeepLane(path.corners, lane);
    for (Vec3& corner : path.corners) corner.y = HeightAt(corner);
    return path;
}

float NavMesh::HeightAt(Vec3 position) const {
    const TileKey key(TileOf(position.x), TileOf(position.z));
    const auto tile = tiles.find(key);
    if (tile == tiles.end()) return position.y;
    const auto cell = [](float coordinate, int tileIndex) {
        const int index = static_cast<int>((coordinate - tileIndex * NavTile::Size) / NavTile::CellSize);
        return std::clamp(index, 0, NavTile::Cells - 1);
    };
    return tile->second->heights[cell(position.z, key.second) * NavTile::Cells + cell(position.x, key.first)];
}

} // namespace Engine
