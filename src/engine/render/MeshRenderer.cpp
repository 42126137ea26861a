/*
 * Draws and measures a mesh through the matrices that `Placements` returns. The plain renderer
 * gives its object's world matrix alone; the skinned one adds a matrix per bone, in the order of
 * the mesh's bone names. The bones are looked up once and kept until the mesh changes or others
 * are given.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"

namespace Engine {

void MeshRenderer::Describe(Fields& fields) {
    fields.Optional("mesh", mesh);
    fields.Optional("material", material);
}

void MeshRenderer::Draw(DrawList& list) {
    if (mesh) list.AddMesh(*mesh, Placements(), material ? material->tint : Colour::White());
}

Bounds MeshRenderer::Measure(const Mat4& transform) {
    Bounds bounds;
    if (!mesh) return bounds;
    const Surface& surface = mesh->GetSurface();
    std::vector<Mat4> matrices;
    for (const Mat4& placement : Placements()) matrices.push_back(transform * placement);
    for (const Face& face : surface.faces) {
        // Index 0 is the object itself. A bone index beyond the list falls back to it, as for a
        // boned mesh in a plain renderer.
        const Mat4& matrix = matrices[face.bone < matrices.size() ? face.bone : 0];
        for (const Vec3& corner : surface.CornersOf(face)) bounds.Include(Vec3(matrix * Vec4(corner, 1)));
    }
    return bounds;
}

std::span<const Mat4> MeshRenderer::Placements() {
    return {&Object().WorldMatrix(), 1};
}

const std::vector<Handle<SceneObject>>& SkinnedMeshRenderer::Bones() {
    if (boundMesh == mesh) return bones;
    boundMesh = mesh;
    bones.clear();
    if (!mesh) return bones;
    for (const std::string& name : mesh->GetSurface().bones) {
        const auto match = std::ranges::find_if(given, [&](const auto& bone) { return bone && bone->Name() == name; });
        Handle<SceneObject> bone = match != given.end() ? *match : nullptr;
        // Reached only if no given bone matched. The nearest ancestor with a match wins.
        for (SceneObject* from = &Object(); from && !bone; from = from->Parent()) bone = from->Find(name);
        // A null is kept as well, or later bones would move to the wrong index.
        bones.push_back(bone);
    }
    return bones;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Handle<SceneObject>>& value) {
    given = value;
    boundMesh = nullptr;
}

// The span looks into a member that the next call refills.
std::span<const Mat4> SkinnedMeshRenderer::Placements() {
    placements.assign(1, Object().WorldMatrix());
    for (const auto& bone : Bones()) placements.push_back(bone ? bone->WorldMatrix() : Object().WorldMatrix());
    return placements;
}

} // namespace Engine
