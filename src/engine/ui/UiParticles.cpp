/*
 * Turns the live particles of the object's particle system into one textured quad each, all in a
 * single run with one picture. The mesh is reported stale at all times, so nothing is kept here
 * between builds.
 */
#include "engine/ui/UiParticles.h"

#include "engine/particles/ParticleSystem.h"

namespace Engine {

void UiParticles::Build(UiMesh& mesh, const Rect&, float pixelsPerUnit) {
    const auto system = Object().Get<ParticleSystem>();
    if (!system) return;

    const auto& sprite = system->GetSprite();
    // Height 1 and the sprite's proportions: 64 by 32 gives (2, 1). Without a sprite each `uv`
    // collapses to (0, 0), the atlas's white point.
    const Vec2 shape = sprite ? sprite->Size() / sprite->Size().y : Vec2(1);
    const float uvSize = sprite ? 1 : 0;
    float largest = 0;
    for (const Particle& particle : system->Particles()) largest = std::max(largest, particle.startSize);
    // One picture serves all quads, so its pixel size follows the largest `startSize`.
    mesh.SetPicture({sprite, shape * largest * pixelsPerUnit});

    for (const Particle& particle : system->Particles()) {
        const Vec2 size = shape * system->SizeOf(particle);
        const Vec2 right(std::cos(glm::radians(particle.angle)), std::sin(glm::radians(particle.angle)));
        const Vec2 up(-right.y, right.x);
        // The graphic's own alpha is left out; only its hue tints the particles.
        const Colour tint = system->ColourOf(particle) * colour.WithAlpha(1);
        const auto corner = [&](float x, float y) {
            const Vec2 offset = right * (x - 0.5f) * size.x + up * (y - 0.5f) * size.y;
            return UiVertex{Vec2(particle.position) + offset, Vec2(x, 1 - y) * uvSize, tint};
        };
        mesh.AddTriangle(corner(0, 0), corner(0, 1), corner(1, 1));
        mesh.AddTriangle(corner(0, 0), corner(1, 1), corner(1, 0));
    }
}

} // namespace Engine
