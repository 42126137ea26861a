#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/content/Asset.h"

#include <filesystem>

namespace Engine {

/// A group of sounds with one volume. `UI`, `World` and `Ambient` play under `SFX`.
NAMED_ENUM(Bus, std::int32_t, Music = 0, SFX, UI, World, Ambient);

/// A WAV file. Its samples are read only when a device plays it.
class SoundClip final : public Asset {
public:
    explicit SoundClip(std::filesystem::path path);

    const std::filesystem::path file;
    const float seconds;
};

/// Something to be heard: clips that play together, and how.
class SoundEvent final : public Asset {
public:
    struct Layer {
        void Describe(Fields& fields);

        std::shared_ptr<SoundClip> clip;
        /// The global parameter that the layer follows, if any, and its volumes at 0 and at 1.
        std::string parameter;
        Vec2 volume{1};
        /// Seconds that the layer takes to follow a jump of its parameter.
        float lag = 0;
    };

    void Describe(Fields& fields) override;

    std::vector<Layer> layers;
    Bus bus = Bus::UI;
    bool loop = false;
    float fadeIn = 0;
    float fadeOut = 0.3f;
    /// With a range above 0 the sound dies away over that distance between `at` and the listener.
    Vec3 at{0};
    float range = 0;
};

} // namespace Engine
