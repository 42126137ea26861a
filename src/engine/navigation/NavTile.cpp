/*
 * Builds one tile from the footprints that touch it. `Rasterize` paints them onto a grid of cells
 * that reaches into the neighbours, `Triangulate` has Recast shrink the walkable cells and outline
 * them as polygons, and `Pack` turns these into Detour's bytes. Recast sees flat ground; the
 * heights bypass it and are copied from the same cells by `Build`, which gives an empty tile as
 * soon as nowhere is left to walk.
 */
#include "engine/navigation/NavTile.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace Engine {
namespace {

// 90 cells, or 36 units a side.
constexpr int Span = NavTile::Cells + 2 * NavTile::Border;
constexpr int CornersPerPolygon = 6;
constexpr int Headroom = 3;
// In cells, so 1.28 square units. Recast spares small regions at the tile's border, as they may go
// on next door.
constexpr int SmallestIsland = 8;
constexpr float OutlineTolerance = 1.1f;

struct Cell {
    /// The floor's area plus one, since Recast takes 0 for no floor.
    unsigned char area = RC_NULL_AREA;
    float height = 0;
};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool done) {
    if (!done) throw std::runtime_error("Cannot build a tile of the navigation mesh");
}

/// Calls `visit` for every cell whose centre lies inside the outline.
void ForCellsInside(const std::vector<Vec2>& outline, Vec2 origin, std::vector<Cell>& cells, auto visit) {
    std::vector<float> crossings;
    for (int row = 0; row < Span; ++row) {
        const float z = origin.y + (row + 0.5f) * NavTile::CellSize;
        crossings.clear();
        Vec2 from = outline.back();
        for (const Vec2 to : outline) {
            // An edge counts from its lower end up to, but without, its upper one. A corner on the
            // line is thus not counted twice for one outline passing through, and level edges,
            // which would divide by zero, drop out.
            if ((from.y > z) != (to.y > z))
                crossings.push_back(from.x + (z - from.y) / (to.y - from.y) * (to.x - from.x));
            from = to;
        }
        std::ranges::sort(crossings);
        const auto column = [&](float x) {
            // The first column whose centre is not left of `x`: 1.1 from the origin gives 2.25, so
            // column 3 with its centre at 1.4. Both ends round alike, so shapes that share an edge
            // neither overlap nor leave a gap.
            return std::clamp(static_cast<int>(std::ceil((x - origin.x) / NavTile::CellSize - 0.5f)), 0, Span);
        };
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = column(crossings[i]), end = column(crossings[i + 1]); x < end; ++x)
                visit(cells[row * Span + x]);
    }
}

std::vector<Cell> Rasterize(Vec2 origin, std::span<const Footprint* const> footprints) {
    std::vector<Cell> cells(Span * Span);
    for (const Footprint* floor : footprints)
        if (!floor->blocks)
            ForCellsInside(floor->outline, origin, cells, [&](Cell& cell) {
                // At equal heights the later floor wins, and its area counts.
                if (cell.area == RC_NULL_AREA || floor->height >= cell.height)
                    cell = {static_cast<unsigned char>(floor->area + 1), floor->height};
            });
    // Obstacles come after the floors, so the order of the list cannot put a floor back over one.
    // They leave the height, which `NavMesh::HeightAt` still reads there.
    for (const Footprint* obstacle : footprints)
        if (obstacle->blocks)
            ForCellsInside(obstacle->outline, origin, cells, [](Cell& cell) { cell.area = RC_NULL_AREA; });
    return cells;
}

Owned<rcPolyMesh> Triangulate(Vec2 origin, const std::vector<Cell>& cells) {
    rcContext context(false);
    const float low[] = {origin.x, 0, origin.y};
    const float high[] = {origin.x + Span * NavTile::CellSize, 1, origin.y + Span * NavTile::CellSize};
    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *field, Span, Span, low, high, NavTile::CellSize, 0.01f));
    for (int i = 0; i < Span * Span; ++i)
        if (cells[i].area != RC_NULL_AREA)
            Check(rcAddSpan(&context, *field, i % Span, i / Span, 0, 1, cells[i].area, 1));

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, Headroom, 1, *field, *open));
    // This also eats 2 cells at the grid's rim, where the ground merely seems to end; the border
    // of 5 keeps that out of the tile itself.
    Check(rcErodeWalkableArea(&context, NavTile::Clearance, *open));
    Check(rcBuildRegionsMonotone(&context, *open, NavTile::Border, SmallestIsland, Span * Span));

    Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *open, OutlineTolerance, 0, *contours));
    Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    if (contours->nconts > 0) Check(rcBuildPolyMesh(&context, *contours, CornersPerPolygon, *mesh));
    return mesh;
}

std::vector<unsigned char> Pack(int x, int z, rcPolyMesh& mesh) {
    // Undoes the plus one: area 3 is stored as 4 and gets flag 8, the bit that an `AreaMask`
    // tests.
    for (int i = 0; i < mesh.npolys; ++i) mesh.flags[i] = static_cast<unsigned short>(1 << (mesh.areas[i] - 1));

    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.tileX = x;
    params.tileY = z;
    params.walkableHeight = params.walkableClimb = 1;
    params.walkableRadius = NavTile::Clearance * NavTile::CellSize;
    params.cs = mesh.cs;
    params.ch = mesh.ch;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size));
    std::vector<unsigned char> bytes(data, data + size);
    dtFree(data);
    return bytes;
}

} // namespace

NavTile NavTile::Build(int x, int z, std::span<const Footprint* const> footprints) {
    // Holds for an empty list as well.
    if (std::ranges::all_of(footprints, &Footprint::blocks)) return {};
    // The grid begins a border's width before the tile: for tile (1, 0) at (30, -2).
    const Vec2 origin = Vec2(x, z) * Size - Border * CellSize;
    const std::vector<Cell> cells = Rasterize(origin, footprints);
    if (std::ranges::all_of(cells, [](Cell cell) { return cell.area == RC_NULL_AREA; })) return {};
    const auto mesh = Triangulate(origin, cells);
    // The clearance can leave nothing of a narrow floor.
    if (mesh->npolys == 0) return {};

    NavTile tile{Pack(x, z, *mesh)};
    tile.heights.reserve(Cells * Cells);
    // Leaves out the border, so that 80 rows of 80 match the index in `NavMesh::HeightAt`.
    for (int row = Border; row < Border + Cells; ++row)
        for (int column = Border; column < Border + Cells; ++column)
            tile.heights.push_back(cells[row * Span + column].height);
    return tile;
}

} // namespace Engine
