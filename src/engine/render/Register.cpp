/*
 * Makes the classes for rendering, animation and particles known to the content types, along with
 * the sprite file reader, the shorthands for shapes and bones, and the finisher `MergeShapes`.
 */
#include "engine/render/Register.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSet.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Merging.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelSprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void RegisterRendering(Types& types) {
    types.Add<Camera, CameraPicture, BoxCollider>();
    types.Add<Mesh, Material, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, ModelSprite>();
    types.Add<Animator, AnimatorSet, ParticleSystem>();
    // Both extensions share one reader, so nothing here tells vector files from bitmaps.
    for (const char* extension : {".svg", ".png"}) {
        types.AddFileReader(extension, [](const auto& file) { return std::make_shared<FileSprite>(file); });
    }
    types.AddShorthand("shape", AddShape);
    types.AddShorthand("bone", FollowBone);
    types.AddFinisher(MergeShapes);
}

} // namespace Engine
