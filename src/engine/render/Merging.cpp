/*
 * Folds the meshes of plain scenery into the objects above, from the leaves up, so that many small
 * objects end in one renderer. A child's mesh becomes a piece placed by its local matrix, and
 * pieces nest as they rise.
 */
#include "engine/render/Merging.h"

#include "engine/content/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shape.h"

namespace Engine {

namespace {

bool IsPlainRenderer(const Behaviour& behaviour) {
    // The exact type counts, since a derived class may do more than draw. A material rules merging
    // out because a piece has nowhere to keep it.
    return typeid(behaviour) == typeid(MeshRenderer) && behaviour.IsEnabled() &&
           !static_cast<const MeshRenderer&>(behaviour).material;
}

/// Nothing can find it, move it or switch it on or off.
bool IsScenery(const SceneObject& object) {
    return object.Name().empty() && object.IsActiveSelf() &&
           std::ranges::all_of(object.Behaviours(), [](const auto& behaviour) {
               return IsPlainRenderer(*behaviour) || dynamic_cast<const IStationary*>(behaviour.get());
           });
}

} // namespace

void AddShape(SceneObject& object, Record& record) {
    std::shared_ptr<const Mesh> mesh = std::make_shared<Mesh>(Shape(record));
    object.GetOrAdd<MeshRenderer>()->mesh = std::move(mesh);
}

void FollowBone(SceneObject& object, Record& record) {
    const Node bone = record.Require("bone");
    // Merging first gathers the scenery below into this renderer, so one piece can give it all the
    // bone.
    MergeShapes(object);
    const auto renderer = object.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) bone.Fail("there are no shapes to follow it");
    renderer->mesh = std::make_shared<Mesh>(std::vector<Mesh::Piece>{{renderer->mesh, Mat4(1), bone.AsString()}});
}

void MergeShapes(SceneObject& root) {
    std::vector<Mesh::Piece> pieces;
    std::vector<SceneObject*> emptied;
    for (const auto& child : root.Children()) {
        // Children come first, so a child's mesh already includes what it gathered when it moves
        // up.
        MergeShapes(*child);
        const auto renderer = IsScenery(*child) ? child->Get<MeshRenderer>() : nullptr;
        if (!renderer || !renderer->mesh) continue;
        pieces.push_back({renderer->mesh, child->LocalMatrix()});
        renderer->RemoveNow();
        if (child->Behaviours().empty() && child->Children().empty()) emptied.push_back(child.get());
    }
    // Left until now so that destroying objects can't disturb the loop over the children.
    for (SceneObject* child : emptied) child->DestroyNow();
    if (pieces.empty()) return;

    const auto renderer = root.GetOrAdd<MeshRenderer>();
    // The object's own mesh joins with an identity placement; otherwise the merged mesh would
    // replace it.
    if (renderer->mesh) pieces.insert(pieces.begin(), {renderer->mesh});
    renderer->mesh = std::make_shared<Mesh>(std::move(pieces));
}

} // namespace Engine
