#pragma once

#include "presentation/effects/WorldSpaceEffect.h"

namespace Engine {
class Image;
}

namespace Project {

/// Where a fill stands and how long it takes.
struct FillContext {
    Vec3 point{0};
    float duration = 0;
    /// Only for `FillImageEffect`: the rectangle that it is placed in.
    Handle<RectTransform> root;
};

/// A progress fill of constant size, placed inside a rectangle of the caller's choosing.
class FillImageEffect final : public TypedVisualEffect<FillContext> {
public:
    /// From a training spot to its fill.
    static inline const Vec3 GroundOffset{0, 5.5f, 0};

    void Describe(Fields& fields) override;
    void Stop() override;

private:
    void PlayWith(const FillContext& context) override;
    void OnLateUpdate() override;
    void Refresh();

    Handle<Image> fillImage;
    bool releaseOnStop = true;
    Handle<Camera> mainCamera;
    FillContext fill;
    float elapsedTime = 0;
    bool isPlaying = false;
};

/// The progress fill that the effects manager shows.
class FillImageEffectV2 final : public WorldSpaceEffect {
public:
    void Describe(Fields& fields) override;

private:
    Vec3 SnapPosition() const override { return fill.point; }
    void OnPlay(const Context& context) override;
    void Advance(float seconds) override;

    Handle<Image> fillImage;
    FillContext fill;
    float elapsedTime = 0;
};

} // namespace Project
