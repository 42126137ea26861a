#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Shows a mesh at its object.
class MeshRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    /// The box around what it shows now, after a further transform of the world.
    Bounds Measure(const Mat4& transform);

    /// Either may be null.
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;

protected:
    /// The object's world matrix, then that of each bone, if it has any.
    virtual std::span<const Mat4> Placements();
};

/// Shows a mesh whose parts follow named bones. They are looked for under its object, then under each parent.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    /// One for each bone that the mesh names; null if it was not found.
    const std::vector<Handle<SceneObject>>& Bones();
    /// Follows those of the given bones whose names the mesh uses, in place of its own.
    void SetBones(const std::vector<Handle<SceneObject>>& value);

private:
    std::span<const Mat4> Placements() override;

    std::vector<Handle<SceneObject>> given;
    std::shared_ptr<const Mesh> boundMesh;
    std::vector<Handle<SceneObject>> bones;
    std::vector<Mat4> placements;
};

} // namespace Engine
