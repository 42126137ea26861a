/*
 * Renders a template to a picture without placing it among the things the scene draws. A copy is
 * put on a temporary stage, turned, posed and measured, a camera is fitted around it, and the
 * renderer films the stage's drawables into a target that is read back. Posing has to come before
 * measuring, and measuring before the floor is added, since the floor would swamp the bounds.
 */
#include "engine/render/ModelSprite.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shape.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

constexpr float Margin = 1.06f;
/// Room in front of and behind the model for the floor.
constexpr float SpareDepth = 500;

/// The enabled behaviours of a class on an object and on what is switched on within it.
template <class T>
void Gather(const SceneObject& object, std::vector<T*>& found) {
    // The flag of the starting object is not looked at, only those of its descendants; a child
    // that is off hides its whole branch.
    for (const auto& behaviour : object.GetAll<T>()) {
        if (behaviour->IsEnabled()) found.push_back(behaviour.Get());
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) Gather(*child, found);
    }
}

template <class T>
std::vector<T*> Shown(const SceneObject& object) {
    std::vector<T*> found;
    Gather(object, found);
    return found;
}

Bounds Measure(const SceneObject& object, const Mat4& transform) {
    Bounds bounds;
    for (MeshRenderer* renderer : Shown<MeshRenderer>(object)) bounds.Include(renderer->Measure(transform));
    // With nothing to measure, a box 2 across still gives the camera a size to fit.
    return bounds.IsEmpty() ? Bounds{Vec3(-1), Vec3(1)} : bounds;
}

void AddFloor(SceneObject& stage, Colour colour, float level) {
    Shape slab;
    slab.size = {2 * SpareDepth, 0, 2 * SpareDepth};
    slab.colours = {colour};
    slab.castsShadow = false;
    const auto floor = SceneObject::Create("Floor", &stage);
    floor->SetLocalPosition({0, level, 0});
    floor->Add<MeshRenderer>()->mesh = std::make_shared<Mesh>(slab);
}

} // namespace

void ModelSprite::Describe(Fields& fields) {
    fields("model", model);
    fields("size", size);
    fields.Optional("state", state);
    fields.Optional("moment", moment);
    fields.Optional("turn", turn);
    fields.Optional("pitch", pitch);
    fields.Optional("focus", focus);
    fields.Optional("zoom", zoom);
    fields.Optional("background", background);
    fields.Optional("ground", ground);
}

Picture ModelSprite::Rasterize(glm::ivec2 pixels) {
    const auto original = model.Load();
    const auto discard = [](SceneObject* object) { object->DestroyNow(); };
    // The deleter destroys the stage on every way out, exceptions included.
    const std::unique_ptr<SceneObject, decltype(discard)> stage(
        SceneObject::Create("Stage", &Use<Scene>().Library()).Get());
    stage->SetLocalRotation(Euler({0, turn, 0}));
    Instantiate(original->Root(), stage.get())->SetActive(true);
    for (Animator* animator : Shown<Animator>(*stage)) {
        if (animator->HasState(state)) animator->Play(state, moment * animator->LengthOf(state));
        animator->Pose();
    }

    View view{.rotation = Euler({pitch, 45, 0})};
    const Quat toView = glm::conjugate(view.rotation);
    // Measured along the camera's axes, so x and y lie in the picture and z is depth.
    const Bounds seen = Measure(*stage, glm::mat4_cast(toView));
    const Vec2 middle = focus ? toView * stage->ToWorld(*focus) : seen.Centre();
    // The farther edge counts on each axis, so a focus off the centre still leaves all in view.
    // From -1 to 3 around 0, the reach is 3, or 3.18 with the margin.
    const Vec2 reach = glm::max(Vec2(seen.max) - middle, middle - Vec2(seen.min)) * Margin;
    const float aspect = size.x / size.y;
    // A reach of 3 by 1 at an aspect of 2 needs a half height of 1.5, since the width decides.
    view.extent = Vec2(aspect, 1) * zoom.value_or(std::max(reach.y, reach.x / aspect));
    view.position = view.rotation * Vec3(middle, seen.min.z - SpareDepth);
    view.farClip = seen.Size().z + 2 * SpareDepth;

    const Bounds bounds = Measure(*stage, Mat4(1));
    // Slightly below the lowest point, so that the floor does not coincide with the model's
    // underside.
    if (ground) AddFloor(*stage, *ground, std::min(bounds.min.y, 0.f) - 0.02f);

    const Gl::SavedState saved;
    Gl::Target target(pixels);
    Use<Renderer>().Film(Shown<Drawable>(*stage), bounds, view, background, target);
    return target.Read();
}

} // namespace Engine
