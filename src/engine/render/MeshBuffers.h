#pragma once

#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Faces that reach no higher than this are part of the ground: they cast no shadow, and are drawn after the rest.
constexpr float GroundLevel = 0.4f;

/// A corner of a face, as GL gets it. A face that glows has no normal.
struct MeshVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;
    Gl::PackedColour colour;

    static std::array<std::int8_t, 4> PackNormal(Vec3 normal) {
        return {static_cast<std::int8_t>(normal.x * 127), static_cast<std::int8_t>(normal.y * 127),
                static_cast<std::int8_t>(normal.z * 127), 0};
    }
};

/// GL buffers with the layout of `MeshVertex`.
Gl::Triangles MakeMeshTriangles(Gl::Triangles::Usage usage);

/// Adds the triangles of a convex polygon whose corners are consecutive vertices.
inline void AddFan(std::vector<std::uint32_t>& indices, std::uint32_t first, std::uint32_t count) {
    for (std::uint32_t corner = first + 2; corner < first + count; ++corner) {
        indices.push_back(first);
        indices.push_back(corner - 1);
        indices.push_back(corner);
    }
}

/// A surface as GL keeps it, in chunks that can be culled one by one.
class MeshBuffers {
public:
    struct Chunk {
        Bounds bounds;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        bool castsShadow = false;
        bool isTranslucent = false;
    };

    explicit MeshBuffers(const Surface& surface);

    Gl::Triangles triangles;
    std::vector<Chunk> chunks;
};

} // namespace Engine
