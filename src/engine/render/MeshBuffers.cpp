/*
 * Packs the faces of a surface into one static vertex and index buffer, cut into chunks for
 * culling. Each face is first filed under a layer, a row and a column, and sorting by that key
 * puts the faces of a chunk side by side. One pass over the sorted faces then writes vertices and
 * indices, so that a chunk is a single run of indices with its own bounds.
 */
#include "engine/render/MeshBuffers.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float ChunkWidth = 9;
/// A smaller mesh is cheaper to draw whole than to cull in parts.
constexpr std::size_t FewestFacesToSplit = 3000;

/// In the order of drawing, so that what covers most is drawn last and mostly fails the depth test.
enum class Layer { Standing, Shadowless, Ground, WideGround, Translucent };

/// A face, and what sorts it into a chunk.
struct Filing {
    Layer layer;
    int row, column;
    const Face* face;
    Bounds bounds;

    auto Chunk() const { return std::tie(layer, row, column); }
};

// The order of the tests matters: a translucent face lying on the ground counts as translucent,
// and a low face as ground whether or not it casts a shadow.
Layer LayerOf(const Face& face, const Bounds& bounds, bool isWide) {
    if (face.colour.a < 1) return Layer::Translucent;
    if (bounds.max.y <= GroundLevel) return isWide ? Layer::WideGround : Layer::Ground;
    return face.castsShadow ? Layer::Standing : Layer::Shadowless;
}

Filing File(const Surface& surface, const Face& face) {
    Bounds bounds;
    for (const Vec3& corner : surface.CornersOf(face)) bounds.Include(corner);
    const bool isWide = std::max(bounds.Size().x, bounds.Size().z) > 2 * ChunkWidth;
    const Layer layer = LayerOf(face, bounds, isWide);
    // These faces skip the grid. The largest row puts them in one chunk per layer, sorted after
    // the layer's cells.
    if (isWide || surface.faces.size() < FewestFacesToSplit || layer == Layer::Translucent) {
        return {layer, std::numeric_limits<int>::max(), 0, &face, bounds};
    }
    // Rows run across the game's view, so that what is seen of each is one run of indices.
    const Vec3 cell = bounds.Centre() / (ChunkWidth * std::sqrt(2.f));
    // Strips are 9 wide, measured across the diagonal. A centre at x 20, z 6 gives a cell of about
    // 1.57 and 0.47, so row 2 and column 1.
    return {layer, static_cast<int>(std::floor(cell.x + cell.z)), static_cast<int>(std::floor(cell.x - cell.z)), &face,
            bounds};
}

} // namespace

Gl::Triangles MakeMeshTriangles(Gl::Triangles::Usage usage) {
    using Type = Gl::Attribute::Type;
    return {sizeof(MeshVertex),
            {{3, Type::Float, offsetof(MeshVertex, position)},
             {4, Type::SignedByte, offsetof(MeshVertex, normal)},
             {4, Type::Byte, offsetof(MeshVertex, colour)}},
            usage};
}

MeshBuffers::MeshBuffers(const Surface& surface) : triangles(MakeMeshTriangles(Gl::Triangles::Usage::Static)) {
    std::vector<Filing> filings;
    filings.reserve(surface.faces.size());
    for (const Face& face : surface.faces) filings.push_back(File(surface, face));
    std::ranges::stable_sort(filings, [](const Filing& a, const Filing& b) {
        if (a.Chunk() != b.Chunk()) return a.Chunk() < b.Chunk();
        return a.layer == Layer::Translucent ? a.bounds.max.y < b.bounds.max.y : a.bounds.max.y > b.bounds.max.y;
    });

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(surface.corners.size());
    const Filing* previous = nullptr;
    for (const Filing& filing : filings) {
        const Face& face = *filing.face;
        // The first face opens a chunk too, so `chunks.back()` below is valid. A surface without
        // faces leaves no chunks.
        if (!previous || previous->Chunk() != filing.Chunk()) {
            chunks.push_back({.firstIndex = indices.size(), .isTranslucent = filing.layer == Layer::Translucent});
        }
        previous = &filing;

        // Must come before the corners are added, while the vertex count is still the index of the
        // first. Four corners from 8 on give 8, 9, 10 and 8, 10, 11.
        AddFan(indices, static_cast<std::uint32_t>(vertices.size()), face.cornerCount);
        const auto normal = MeshVertex::PackNormal(face.glows ? Vec3(0) : face.normal);
        for (const Vec3& corner : surface.CornersOf(face)) vertices.push_back({corner, normal, Gl::Pack(face.colour)});

        Chunk& chunk = chunks.back();
        chunk.bounds.Include(filing.bounds);
        chunk.indexCount = indices.size() - chunk.firstIndex;
        chunk.castsShadow |= face.castsShadow && !chunk.isTranslucent;
    }
    triangles.Upload(std::as_bytes(std::span(vertices)), indices);
}

} // namespace Engine
