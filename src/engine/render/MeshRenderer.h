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

    /// Either may be null.
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;

protected:
    Colour Tint() const { return material ? material->tint : Colour::White(); }
};

/// Shows a mesh whose parts follow named bones. They are looked for under its object, then under each parent.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    void Draw(DrawList& list) override;

    /// The bones that the mesh names and that were found.
    const std::vector<Handle<SceneObject>>& Bones();
    /// Follows those of the given bones whose names the mesh uses, in place of its own.
    void SetBones(const std::vector<Handle<SceneObject>>& value);

private:
    void Bind();

    std::vector<Handle<SceneObject>> given;
    std::shared_ptr<const Mesh> boundMesh;
    std::vector<Handle<SceneObject>> bones;
};

} // namespace Engine
