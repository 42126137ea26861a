#pragma once

#include "engine/particles/ParticleSystem.h"
#include "presentation/effects/VisualEffect.h"
#include "presentation/ui/UIElement.h"

namespace Project {

/// Particles that play for a time, or until stopped if the duration is negative.
class SimpleParticlesEffect : public VisualEffect {
public:
    void Describe(Fields& fields) override;
    void Play(const Context& context = {}) override;
    void Stop() override;

protected:
    virtual void Release();

private:
    void OnUpdate() override;

    Handle<ParticleSystem> particles;
    float duration = 1;
    float elapsedTime = 0;
    bool isActive = false;
};

/// The puff of a quick change. It plays by itself, once, and is not pooled.
class VzhuhEffect final : public SimpleParticlesEffect {
    void OnStart() override { Play(); }
    void Release() override { Object().Destroy(); }
};

/// A burst of interface particles that, after a moment, swoop to one point.
class MagnetParticles final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context&, TransitionMode) override;
    void OnHide(TransitionMode) override;
    void OnEnable() override;
    void OnUpdate() override;
    void Launch();
    void PlotCourses();

    Handle<ParticleSystem> particles;
    float delay = 2;
    /// How far a particle's own velocity carries it before it turns.
    float p1Factor = 100;
    float maxMagnetVelocity = 300;
    bool debugStart = false;
    /// Where they fly, in the particle system's space.
    Vec3 p2{0};
    bool applying = false;
    float elapsedTime = 0;
};

} // namespace Project
