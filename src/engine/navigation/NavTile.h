#pragma once

#include "engine/navigation/Footprint.h"

#include <span>

namespace Engine {

/// One square of the navigation mesh, fresh from Recast. The mesh itself is flat; the floors' heights are kept beside
/// it.
struct NavTile {
    static constexpr float CellSize = 0.4f;
    static constexpr int Cells = 80;
    static constexpr float Size = Cells * CellSize;
    /// How many cells agents keep from the edge of a floor and from obstacles.
    static constexpr int Clearance = 2;
    /// A tile is built with this many cells of its neighbours around it, so that their edges meet.
    static constexpr int Border = Clearance + 3;

    /// In Detour's format; empty when there is nowhere to walk.
    std::vector<unsigned char> polygons;
    /// Row by row along z.
    std::vector<float> heights;

    static NavTile Build(int x, int z, std::span<const Footprint* const> footprints);
};

} // namespace Engine
