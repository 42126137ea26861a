#pragma once

#include "engine/base/Colour.h"
#include "engine/tween/Tween.h"
#include "presentation/ui/UIElement.h"

namespace Engine {
class ParticleSystem;
class TweenAnimation;
class UiGradient;
} // namespace Engine

namespace Project {

/// A decoration whose endless tween runs while it is showing.
class TweenElement : public UIElement {
public:
    void Describe(Fields& fields) override;
    /// Made on first use.
    const Tween& GetTween();

protected:
    virtual Tween CreateTween() = 0;

private:
    void OnStart() override;
    void OnShow(const Context&, TransitionMode) override { GetTween().Play(); }
    void OnHide(TransitionMode) override { GetTween().Pause(); }

    bool startOnStart = true;
    Tween tween;
};

/// Blends a gradient to two other colours and back.
class GradientTween final : public TweenElement {
public:
    void Describe(Fields& fields) override;

private:
    Tween CreateTween() override;

    Handle<UiGradient> gradient;
    Colour color1;
    Colour color2;
    float duration1 = 1;
};

/// Rocks to and fro.
class RotationPingPong final : public TweenElement {
public:
    void Describe(Fields& fields) override;

private:
    Tween CreateTween() override;

    Vec3 targetRotation{0};
    float duration = 1;
    Ease ease = Ease::OutQuad;
};

/// Spins.
class RotationTween final : public TweenElement {
public:
    void Describe(Fields& fields) override;

private:
    Tween CreateTween() override;

    Vec3 targetRotation{0};
    float duration = 3;
};

/// Pulses.
class ScaleTween final : public TweenElement {
public:
    void Describe(Fields& fields) override;

private:
    Tween CreateTween() override;

    Vec3 targetScale{1.2f};
    float duration = 3;
};

/// Restarts animations at each show, and jumps them to their end at each hide.
class TweenAnimationsUIElement final : public UIElement {
public:
    void Describe(Fields& fields) override;
    /// Takes every animation within; it does so by itself if content names none.
    void FindAll();

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;

    std::vector<Handle<TweenAnimation>> onShowAnimations;
};

/// Plays particles while it is showing.
class ParticlesElement final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnShow(const Context& context, TransitionMode mode) override;
    void OnHide(TransitionMode mode) override;

    Handle<ParticleSystem> particles;
};

} // namespace Project
