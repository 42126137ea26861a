#pragma once

#include <span>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshBuffers.h"

namespace Engine {

/// The direction towards the sun.
inline Vec3 Sun() {
    return glm::normalize(Vec3(-0.62f, 0.75f, -0.22f));
}

/// What one view shows and what casts shadows into it. Drawables add to it; what is out of sight is dropped.
class DrawList {
public:
    /// A sprite in the world. `right` and `up` reach from its centre to its edges.
    struct Quad {
        Vec3 centre, right, up;
        Colour colour;
        float fill = 1;
        int order = 0;
        bool onTop = false;
        const Gl::Texture* texture = nullptr;
    };

    /// A run of a big mesh's triangles.
    struct Run {
        const Gl::Triangles* triangles;
        std::size_t firstIndex, indexCount;
        Mat4 placement;
        Colour tint;
        /// The height of its highest point.
        float top;

        bool operator==(const Run&) const = default;
    };

    /// Small and skinned meshes, already in world space, so that any number of them take one draw call.
    struct Batch {
        /// The solid triangles of one mesh.
        struct Part {
            float depth;
            std::uint32_t firstIndex, indexCount;
        };

        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> solid, translucent, casters;
        std::vector<Part> parts;
        std::vector<std::uint32_t> sorted;

        /// Nearest first, so that what is covered, as guests in a queue are, mostly fails the depth test.
        void SortSolid();
    };

    /// `receivers` bounds what shadows can fall on, if that is known. The batch only lends its memory.
    DrawList(const View& view, glm::ivec2 pixels, const Bounds& receivers, Batch batch);

    /// `placements` is the world matrix of the object, and then of each bone that is to be followed.
    void AddMesh(const Mesh& mesh, std::span<const Mat4> placements, Colour tint);
    void AddSprite(Sprite& sprite, Quad quad);

    const View view;
    const glm::ivec2 pixels;
    /// Whether a small mesh may be drawn from its coarse carving.
    bool mayCarveCoarsely = false;
    /// The sun's view, with one texel of the shadow map to about one pixel.
    View sunView;
    glm::ivec2 shadowPixels;

    Batch batch;
    std::vector<Run> solids, translucents, casters;
    std::vector<Quad> quads;

private:
    void AimSun(const Bounds& receivers);
    /// Whether the shadow of something out of view could fall on what is in it.
    bool CanShadowView(const Bounds& bounds) const;
    void AddChunks(const MeshBuffers& buffers, const Mat4& placement, Colour tint);
    void AddToBatch(const Surface& surface, std::span<const Mat4> placements, Colour tint, bool isSeen);

    Mat4 viewMatrix, sunMatrix;
    std::vector<glm::mat3> normalMatrices;
};

} // namespace Engine
