/*
 * Spawns, moves and draws short-lived particles. `Begin` opens a cycle with a burst; each
 * `OnUpdate` then moves and removes the particles already there before it emits the new ones, so
 * that a fresh particle isn't aged in the frame it appears. Size and alpha aren't stored as they
 * change, but worked out from the remaining lifetime when they are asked for.
 */
#include "engine/particles/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shape.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

// The limit is for each system. Once it is reached, `Emit` drops the rest of its count and doesn't
// make up for it later.
constexpr std::size_t MostParticles = 500;

/// What all particle systems share.
struct ParticleStock final : Module {
    /// Apart from the game's chance, so that what happens to be in view never changes the game.
    Random chance{1};
    Mesh ball{Shape::Ball(6)};
};

/// Values spread evenly over a particle's life; 1 without any.
float OverLife(const std::vector<float>& values, const Particle& particle) {
    if (values.empty()) return 1;
    // Runs from 0 at birth to the last index at death. With three values and a quarter of the life
    // gone it is 0.25 * 2 = 0.5, halfway between the first two.
    const float place =
        Clamp01(1 - particle.remainingLifetime / particle.lifetime) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // At the end of the life `index` is already the last one, so its neighbour must be held inside
    // the list.
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], glm::fract(place));
}

/// A direction no more than `spread` degrees from the axis, in space or in the x-y plane.
Vec3 DirectionWithin(Random& chance, Vec3 axis, float spread, bool flat) {
    if (flat) return glm::angleAxis(glm::radians(chance.Range(-spread, spread)), Vec3(0, 0, 1)) * axis;
    // An even pick of the height, not of the angle, spreads the directions evenly over the
    // sphere's cap; even angles would crowd them around the axis.
    const float height = chance.Range(std::cos(glm::radians(spread)), 1.f);
    const float around = glm::radians(chance.Range(0.f, 360.f));
    // Rounding could push the difference just below 0, and its root would be NaN.
    const float out = std::sqrt(std::max(1 - height * height, 0.f));
    // The direction was made around the y axis; this turns it to the wanted one.
    return Quat(Vec3(0, 1, 0), axis) * Vec3(out * std::sin(around), height, out * std::cos(around));
}

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("loop", loop);
    fields.Optional("duration", duration);
    fields.Optional("rate", rate);
    fields.Optional("burst", burst);
    fields.Optional("flat", flat);
    fields.Optional("worldSpace", worldSpace);
    fields.Optional("area", area);
    fields.Optional("radius", radius);
    fields.Optional("direction", direction);
    fields.Optional("spread", spread);
    fields.Optional("lifetime", lifetime);
    fields.Optional("speed", speed);
    fields.Optional("size", size);
    fields.Optional("spin", spin);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("colours", colours);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("alphaOverLife", alphaOverLife);
    fields.Optional("sprite", sprite);
    fields.Optional("mesh", mesh);
}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        if (system->Object().IsActiveInHierarchy()) system->Begin();
    }
}

// The particles stay, so `IsPlaying` holds and `OnUpdate` keeps moving them until the last one is
// gone.
void ParticleSystem::Stop() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>(Inactive::Include)) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>(Inactive::Include)) system->particles.clear();
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.startSize * OverLife(sizeOverLife, particle);
}

Colour ParticleSystem::ColourOf(const Particle& particle) const {
    return particle.startColour.WithAlpha(particle.startColour.a * OverLife(alphaOverLife, particle));
}

void ParticleSystem::Draw(DrawList& list) {
    if (flat || particles.empty()) return;
    // World-space particles were converted when they were emitted, so they stay behind when the
    // object moves.
    const Mat4 toWorld = worldSpace ? Mat4(1) : Object().WorldMatrix();
    // The x axis alone gives the scale, so uneven scaling doesn't stretch the particles.
    const float scale = glm::length(toWorld[0]);
    for (const Particle& particle : particles) {
        const Vec3 centre = toWorld * Vec4(particle.position, 1);
        const float width = SizeOf(particle) * scale;
        if (sprite) {
            // Taking on the view's rotation keeps the sprite facing the camera; the angle only
            // rolls it.
            const Quat facing = list.view.rotation * Euler({0, 0, particle.angle});
            // `width` is the sprite's full width and its height keeps the proportions: a 4 by 2
            // sprite at width 1 gets halves of 0.5 and 0.25.
            const Vec2 half = sprite->Size() * (width / sprite->Size().x / 2);
            list.AddSprite(*sprite,
                           {centre, facing * Vec3(half.x, 0, 0), facing * Vec3(0, half.y, 0), ColourOf(particle)});
        } else {
            // Turning about two axes at different rates makes a mesh tumble.
            const Mat4 tumble = glm::mat4_cast(Euler({particle.angle, particle.angle * 0.7f, 0}));
            const Mat4 placement = glm::scale(glm::translate(Mat4(1), centre) * tumble, Vec3(width));
            list.AddMesh(mesh ? *mesh : Use<ParticleStock>().ball, {&placement, 1}, ColourOf(particle));
        }
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    emitting = false;
    particles.clear();
}

void ParticleSystem::OnUpdate() {
    if (!IsPlaying()) return;
    const float seconds = Frame::Delta();
    // Exponential decay makes the drag independent of the frame rate: two steps of 0.01 seconds
    // slow a particle as much as one of 0.02.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    if (!emitting) return;

    // Whole particles are emitted and the fraction is carried over. At a rate of 10 and frames of
    // 0.25 seconds, 2.5 are owed: 2 come now, and 3 in the next frame.
    owed += rate * seconds;
    Emit(static_cast<int>(owed));
    owed = glm::fract(owed);
    elapsed += seconds;
    if (elapsed < duration) return;
    // The end of a cycle: a looping system starts the next one with a burst, any other stops
    // emitting.
    emitting = loop;
    elapsed = 0;
    if (loop) Emit(burst);
}

void ParticleSystem::Begin() {
    // A system that is already emitting keeps its place in the cycle and gets no second burst.
    if (std::exchange(emitting, true)) return;
    elapsed = owed = 0;
    Emit(burst);
}

void ParticleSystem::Emit(int count) {
    Random& chance = Use<ParticleStock>().chance;
    const auto pick = [&](Vec2 range) { return chance.Range(range.x, range.y); };
    for (; count > 0 && particles.size() < MostParticles; --count) {
        Particle& particle = particles.emplace_back();
        const Vec3 heading = DirectionWithin(chance, Normalized(direction), spread, flat);
        // A box of size `area`, centred on the origin.
        for (int axis = 0; axis < 3; ++axis) particle.position[axis] = area[axis] * (chance.Value() - 0.5f);
        // The square root makes up for the room that grows with the radius; without it a flat disc
        // would be crowded at its centre. The same heading sets the velocity, so particles fly
        // outwards.
        particle.position += heading * radius * std::sqrt(chance.Value());
        particle.velocity = heading * pick(speed);
        // Must stay above 0, as `OverLife` divides by it.
        particle.lifetime = particle.remainingLifetime = std::max(pick(lifetime), 0.001f);
        particle.startSize = pick(size);
        particle.spin = pick(spin);
        // Without spin the particles all stay upright.
        if (spin != Vec2(0)) particle.angle = chance.Range(0.f, 360.f);
        if (!colours.empty()) particle.startColour = colours[chance.Range(0, static_cast<int>(colours.size()))];
        if (worldSpace) {
            particle.position = Object().ToWorld(particle.position);
            // Only turned, so the object's scale doesn't change the speed.
            particle.velocity = Object().Rotation() * particle.velocity;
        }
    }
}

} // namespace Engine
