#pragma once

#include <memory>

#include "engine/base/Colour.h"
#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Camera;

/// What an orthographic camera sees, apart from any scene object.
struct View {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    /// Half the width and half the height, in world units.
    Vec2 extent{1};
    float nearClip = 0;
    float farClip = 1000;

    /// The direction in which the game looks at its world.
    static Quat GameRotation() { return Euler({40, 45, 0}); }

    Vec3 Right() const { return rotation * Vec3(1, 0, 0); }
    Vec3 Up() const { return rotation * Vec3(0, 1, 0); }
    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
    /// From the world to GL's clip space.
    Mat4 Matrix() const;
};

/// A sprite that shows what a camera films. It is drawn only while it is on screen, at the size that it has there.
class CameraPicture final : public Sprite {
public:
    CameraPicture();
    ~CameraPicture() override;

    void Describe(Fields& fields) override;
    /// Keeps its last picture while the camera is off, and for one frame more when the renderer spares close-ups.
    const Gl::Texture& TextureFor(Vec2 pixels) override;

    Handle<Camera> camera;

private:
    std::unique_ptr<Gl::Target> target;
    std::int64_t filmedInFrame = -1;
    /// By the frame clock, for the renderer's frames drawn may skip some.
    std::int64_t filmedAt = -1;
};

/// An orthographic camera that looks along its object's forward, into the window or into a `CameraPicture`.
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left; z is the distance.
class Camera final : public Behaviour {
public:
    /// The first camera in the scene that draws into the window, enabled or not.
    static Handle<Camera> Main();

    void Describe(Fields& fields) override;

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float value) { size = value; }
    float NearClip() const { return nearClip; }
    float FarClip() const { return farClip; }
    Colour Background() const { return background; }
    Vec2 PixelSize() const;
    View GetView() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// These start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

private:
    void OnCreated() override;

    float size = 30;
    float nearClip = 0;
    float farClip = 600;
    Colour background{0.30f, 0.71f, 0.81f};
    std::shared_ptr<CameraPicture> target;
};

} // namespace Engine
