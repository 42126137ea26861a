#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/content/Asset.h"
#include "engine/render/Geometry.h"

namespace Engine {

class MeshBuffers;
struct Shape;

/// A flat, convex polygon of one colour. Its corners run clockwise as seen from outside.
struct Face {
    std::uint32_t firstCorner = 0;
    std::uint8_t cornerCount = 0;
    /// From 1 into the surface's bones; 0 follows the object itself.
    std::uint8_t bone = 0;
    bool castsShadow = true;
    bool glows = false;
    Vec3 normal;
    Colour colour;
};

/// How finely a mesh's round shapes and bevels are carved. The coarse carving is for where a mesh is drawn so small
/// that its fewer faces can't be told apart, and costs far less to draw.
enum class Detail { Full, Coarse };

/// The faces of a mesh.
struct Surface {
    std::vector<Vec3> corners;
    std::vector<Face> faces;
    std::vector<std::string> bones;
    Bounds bounds;
    /// Of the corners that follow each bone, the object itself first; each in its own bone's space.
    std::vector<Bounds> boneBounds;

    std::span<const Vec3> CornersOf(const Face& face) const { return {&corners[face.firstCorner], face.cornerCount}; }
    /// Adds a face that is like `style` in all but its corners and normal. One without area is left out.
    void Add(std::span<const Vec3> polygon, Face style);
};

/// One shape, or other meshes put together. Its faces are worked out when they are first needed.
class Mesh final : public Asset {
public:
    struct Piece {
        std::shared_ptr<const Mesh> mesh;
        Mat4 placement{1};
        /// The bone that the piece follows. "arm.*" stands for "arm.R" and its mirror image on "arm.L".
        std::string bone;
    };

    Mesh();
    explicit Mesh(const Shape& shape);
    explicit Mesh(std::vector<Piece> pieces);
    ~Mesh() override;

    /// As an asset, it is one "shape", or the merged shapes of the template that "of" names.
    void Read(Record& record) override;

    /// Both carvings have the same bones in the same order.
    const Surface& GetSurface(Detail detail = Detail::Full) const;
    /// Needs a GL context.
    const MeshBuffers& Buffers() const;

private:
    void AppendTo(Surface& whole, const Mat4& placement, const std::string& bone, Detail detail) const;

    std::unique_ptr<const Shape> shape;
    std::vector<Piece> pieces;
    mutable std::array<std::unique_ptr<Surface>, 2> surfaces;
    mutable std::unique_ptr<MeshBuffers> buffers;
};

/// How a renderer colours its mesh.
class Material final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Multiplies the colours of the faces.
    Colour tint;
};

} // namespace Engine
