/*
 * Runs two kinds of particle effect. The simple one counts time while active and stops itself when
 * its duration is over, leaving a virtual Release to decide what becomes of the object. The magnet
 * one lets its burst fly freely for a delay, then stores a curved course in each particle's custom
 * data and from then on sets the positions itself in OnUpdate. Its applying flag separates the two
 * phases.
 */
#include "presentation/effects/ParticleEffects.h"

#include "core/assets/AssetSystem.h"
#include "core/utilities/SceneUtilities.h"
#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"
#include "visitors/riders/Bezier.h"

namespace Project {

void SimpleParticlesEffect::Describe(Fields& fields) {
    fields("particles", particles);
    fields.Optional("duration", duration);
}

void SimpleParticlesEffect::Play(const Context&) {
    isActive = true;
    elapsedTime = 0;
    Object().SetActive(true);
    particles->Play();
}

void SimpleParticlesEffect::Stop() {
    if (!std::exchange(isActive, false)) return;
    particles->Stop();
    Release();
}

void SimpleParticlesEffect::Release() {
    AssetSystem::Release(Object());
}

void SimpleParticlesEffect::OnUpdate() {
    if (!isActive || duration < 0) return;
    elapsedTime += Frame::Delta();
    if (elapsedTime > duration) Stop();
}

void MagnetParticles::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("particles", particles);
    fields.Optional("delay", delay);
    fields.Optional("p1Factor", p1Factor);
    fields.Optional("maxMagnetVelocity", maxMagnetVelocity);
    fields.Optional("debugStart", debugStart);
    fields("p2", p2);
}

void MagnetParticles::OnShow(const Context&, TransitionMode) {
    // An element shown while inactive in the hierarchy is not launched here; OnEnable does it when
    // the object comes on.
    if (Object().IsActiveInHierarchy()) Launch();
}

void MagnetParticles::OnHide(TransitionMode) {
    particles->Stop();
    StopAllRoutines();
    SetEnabled(false);
}

void MagnetParticles::OnEnable() {
    if (IsShowing() || debugStart) Launch();
}

void MagnetParticles::Launch() {
    applying = false;
    particles->Play();
    SetEnabled(true);
    // Cancels the wait of an earlier launch, so that two launches close together plot the courses
    // once.
    StopAllRoutines();
    InvokeAfterTime(
        *this, [this] { PlotCourses(); }, delay);
}

void MagnetParticles::PlotCourses() {
    for (Particle& particle : particles->Particles()) {
        const Vec3 start = particle.position;
        // The middle point of the curve lies along the particle's own velocity: from (0, 0) at
        // velocity (1, 2) and factor 100, it is (100, 200).
        const Vec3 turn = start + particle.velocity * p1Factor;
        particle.customData1 = {start.x, start.y, turn.x, turn.y};
        // OnUpdate reads y as the starting speed and z as the straight distance to p2, so this
        // order must match there.
        particle.customData2 = {particle.remainingLifetime, glm::length(particle.velocity), glm::distance(start, p2),
                                0};
    }
    applying = true;
    elapsedTime = 0;
}

void MagnetParticles::OnUpdate() {
    if (!applying) return;
    elapsedTime += Frame::Delta();
    if (particles->Particles().empty()) {
        applying = false;
        return particles->Stop();
    }
    for (Particle& particle : particles->Particles()) {
        const Vec4 course = particle.customData1;
        const float distance = particle.customData2.z;
        // The speed blends from the particle's own towards the maximum, reaching it after one
        // second. From 100 to 300, at 0.5 seconds it is 200, so travelled is 100; over a distance
        // of 400 that is a quarter of the curve.
        const float travelled = Lerp(particle.customData2.y, maxMagnetVelocity, elapsedTime) * elapsedTime;
        // Arrival ends the particle's life. A particle that starts on p2 has a distance of 0 and
        // is caught here, before the division.
        if (travelled >= distance) {
            particle.remainingLifetime = 0;
        } else {
            particle.position =
                Bezier::GetPoint({course.x, course.y, 0}, {course.z, course.w, 0}, p2, travelled / distance);
        }
    }
}

} // namespace Project
