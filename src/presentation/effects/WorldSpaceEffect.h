#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "presentation/effects/VisualEffect.h"

namespace Project {

/// A piece of interface pinned over a point of the world, which grows as the camera zooms in.
class WorldSpaceEffect : public VisualEffect {
public:
    void Describe(Fields& fields) override;
    void Play(const Context& context) override;
    void Stop() final;

protected:
    virtual Vec3 SnapPosition() const = 0;
    virtual void OnPlay(const Context& context) = 0;
    /// Every frame in which the main camera is on.
    virtual void Advance(float seconds) = 0;
    virtual void OnStop() {}

private:
    friend class WorldSpaceEffects;

    // Late, so that the effect doesn't trail a frame behind the camera.
    void OnLateUpdate() final;
    void Place();

    float referenceOrthographicSize = 30;
    Handle<RectTransform> rectTransform;
    Handle<Camera> mainCamera;
    bool isPlaying = false;
};

/// The layer of the interface in which world-space effects live.
class WorldSpaceEffects final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Play(WorldSpaceEffect& effect, const Context& context) const;
    /// Stops everything in the layer.
    void ReleaseEffects() const;

    Handle<SceneObject> root;
};

} // namespace Project
