/*
 * Derives an orthographic view from an object's placement and the pixel size of its picture, and
 * converts points between world, viewport and screen through that view. A camera with a target
 * hands itself to that sprite on creation; the sprite then has it filmed when its texture is asked
 * for, at most once per drawn frame.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

/// Spares `Camera::Main` its search of the scene.
struct MainCamera final : Module {
    Handle<Camera> camera;
};

} // namespace

Mat4 View::Matrix() const {
    // Read from the right: the eye moves to the origin, the conjugate undoes the unit rotation,
    // and depths from nearClip to farClip become -1 to 1.
    return glm::orthoLH_NO(-extent.x, extent.x, -extent.y, extent.y, nearClip, farClip) *
           glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

CameraPicture::CameraPicture() = default;
CameraPicture::~CameraPicture() = default;

void CameraPicture::Describe(Fields& fields) {
    fields("size", size);
}

const Gl::Texture& CameraPicture::TextureFor(Vec2 pixels) {
    auto& renderer = Use<Renderer>();
    const bool films = camera && camera->IsActiveAndEnabled();
    if (std::exchange(filmedInFrame, renderer.FramesDrawn()) == renderer.FramesDrawn()) return target->texture;
    // When close-ups are spared, a picture filmed at frame 10 also serves frame 11, and the next
    // is filmed at 12.
    if (filmedAt == Frame::Count() - 1 && renderer.SparesCloseUps()) return target->texture;

    const Gl::SavedState saved;
    const glm::ivec2 wanted = glm::clamp(glm::round(pixels), 1.f, 2048.f);
    // A camera that is off keeps its old target whatever size is wanted, since nothing would be
    // filmed into a new one.
    if (!target || (films && target->texture.Size() != wanted)) {
        target = std::make_unique<Gl::Target>(wanted);
        filmedAt = -1;
    }
    if (films) {
        renderer.Film(*camera, *target);
        filmedAt = Frame::Count();
    }
    return target->texture;
}

Handle<Camera> Camera::Main() {
    Handle<Camera>& main = Use<MainCamera>().camera;
    if (main && !main->Object().IsActiveInHierarchy()) main = nullptr;
    if (main) return main;
    for (const auto& camera : FindAllInScene<Camera>()) {
        if (!camera->target) return main = camera;
    }
    return nullptr;
}

void Camera::Describe(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("near", nearClip);
    fields.Optional("far", farClip);
    fields.Optional("background", background);
    fields.Optional("target", target);
}

void Camera::OnCreated() {
    if (target) target->camera = this;
}

Vec2 Camera::PixelSize() const {
    return target ? target->Size() : Use<Screen>().Size();
}

View Camera::GetView() const {
    const Vec2 pixels = PixelSize();
    // The height is fixed and the width follows the picture: a size of 30 in 1920 by 1080 pixels
    // gives an extent of about 53.3 by 30.
    return {Object().Position(), Object().Rotation(), {size * pixels.x / pixels.y, size}, nearClip, farClip};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const View view = GetView();
    const Vec3 seen = glm::conjugate(view.rotation) * (point - view.position);
    return {Vec2(seen) / view.extent * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    // The distance counts from the camera but the ray starts on the near plane, hence the
    // subtraction.
    return ScreenPointToRay(point).At(point.z - nearClip);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const View view = GetView();
    return {view.position + view.rotation * Vec3((point * 2.f - 1.f) * view.extent, nearClip), view.Forward()};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / PixelSize());
}

} // namespace Engine
