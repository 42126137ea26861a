#pragma once

#include <memory>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace Engine {

class Mesh;

/// One live particle, in its system's space.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float lifetime = 1;
    /// At 0 it is removed.
    float remainingLifetime = 1;
    float startSize = 1;
    Colour startColour;
    /// Degrees, and degrees a second.
    float angle = 0, spin = 0;
    /// For scripts that steer particles.
    Vec4 customData1, customData2;
};

/// Emits and moves particles. Cameras draw them as sprites or as little meshes; the interface draws the flat ones.
class ParticleSystem final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    // These three also reach the systems on the object's children.
    /// Starts emitting, unless it already is.
    void Play();
    /// Stops emitting and lets the particles live out their time.
    void Stop();
    void Clear();

    bool IsEmitting() const { return emitting; }
    bool IsPlaying() const { return emitting || !particles.empty(); }

    /// Free to change.
    std::vector<Particle>& Particles() { return particles; }
    const std::vector<Particle>& Particles() const { return particles; }
    float SizeOf(const Particle& particle) const;
    Colour ColourOf(const Particle& particle) const;
    /// May be null.
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Begin();
    void Emit(int count);

    bool playOnEnable = false;
    bool loop = true;
    float duration = 1;
    float rate = 0;
    int burst = 0;
    /// Emits in the x-y plane, for the interface; cameras don't draw it.
    bool flat = false;
    bool worldSpace = false;
    Vec3 area{0};
    float radius = 0;
    Vec3 direction{0, 1, 0};
    float spread = 180;
    // Each of these is a range to pick from.
    Vec2 lifetime{1}, speed{1}, size{1}, spin{0};
    Vec3 gravity{0};
    float drag = 0;
    std::vector<Colour> colours;
    std::vector<float> sizeOverLife, alphaOverLife;
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<const Mesh> mesh;

    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;
    float owed = 0;
};

} // namespace Engine
