#pragma once

#include "engine/audio/SoundEvent.h"
#include "engine/audio/SoundInstance.h"
#include "engine/scene/Runtime.h"

#include <map>

namespace Engine {

class SoundDevice;
class Types;

/// The buses, the global parameters and the listener that decide how loud each sound is.
class SoundMixer final : public Module {
public:
    SoundMixer();
    ~SoundMixer() override;

    /// Without this call, or on a machine that has no sound, everything runs the same in silence.
    void OpenDevice();
    /// Holds every sound where it is.
    void SetPaused(bool paused);

    std::shared_ptr<SoundInstance> CreateInstance(const AssetRef<SoundEvent>& event);

    /// The bus of a path such as "vca:/Music". Throws for any other text.
    static Bus BusAt(std::string_view path);
    float Volume(Bus bus) const;
    void SetVolume(Bus bus, float volume) { volumes[bus] = Clamp01(volume); }

    /// A parameter is 0 until it is set.
    float Parameter(const std::string& name) const;
    void SetParameter(const std::string& name, float value) { parameters[name] = value; }
    void SetListener(Vec3 position) { listener = position; }

    /// What the buses and the distance to the listener leave of an event.
    float GainOf(const SoundEvent& event) const;
    SoundDevice* Device() const { return device.get(); }

private:
    void Advance();

    std::unique_ptr<SoundDevice> device;
    std::vector<std::weak_ptr<SoundInstance>> instances;
    std::map<Bus, float> volumes;
    std::map<std::string, float> parameters;
    Vec3 listener{0};
    Lifetime lifetime;
};

void RegisterAudio(Types& types);

} // namespace Engine
