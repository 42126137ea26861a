/*
 * Works out how loud sounds are and moves each living instance on once a frame. Whoever asks for
 * an instance owns it; the mixer keeps weak pointers, which `Advance` prunes before it locks them
 * in turn. The device is optional: instances advance by the frame's delta whether or not
 * `OpenDevice` got one.
 */
#include "engine/audio/SoundMixer.h"

#include "engine/audio/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/content/Types.h"
#include "engine/scene/Frame.h"

namespace Engine {

SoundMixer::SoundMixer() {
    Frame::Every(Phase::EndOfFrame).Subscribe([this] { Advance(); }).AddTo(lifetime);
}

SoundMixer::~SoundMixer() = default;

void SoundMixer::OpenDevice() {
    // An open device is kept. After a failure the pointer is still null, so a later call tries
    // again.
    if (device) return;
    try {
        device = std::make_unique<SoundDevice>();
    } catch (const std::runtime_error& error) {
        Log::Info("Playing without sound: {}", error.what());
    }
}

void SoundMixer::SetPaused(bool paused) {
    if (device) device->SetPaused(paused);
}

std::shared_ptr<SoundInstance> SoundMixer::CreateInstance(const AssetRef<SoundEvent>& event) {
    auto instance = std::make_shared<SoundInstance>(*this, event.Load());
    instances.push_back(instance);
    return instance;
}

Bus SoundMixer::BusAt(std::string_view path) {
    constexpr std::string_view Prefix = "vca:/";
    const auto bus = path.starts_with(Prefix) ? ParseEnum<Bus>(path.substr(Prefix.size())) : std::nullopt;
    if (!bus) throw std::invalid_argument(fmt::format("There is no bus {}", path));
    return *bus;
}

float SoundMixer::Volume(Bus bus) const {
    const auto found = volumes.find(bus);
    return found == volumes.end() ? 1 : found->second;
}

float SoundMixer::Parameter(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

float SoundMixer::GainOf(const SoundEvent& event) const {
    // Music stands apart, and SFX must not count twice. Any other bus is scaled by SFX as well:
    // 0.5 under an SFX of 0.5 leaves 0.25.
    const bool underSfx = event.bus != Bus::Music && event.bus != Bus::SFX;
    // Falls off in a straight line: 5 units away with a range of 20 gives 0.75, and from 20 on it
    // is 0. Without a range, distance doesn't matter.
    const float nearness = event.range > 0 ? 1 - Clamp01(glm::distance(listener, event.at) / event.range) : 1;
    return Volume(event.bus) * (underSfx ? Volume(Bus::SFX) : 1) * nearness;
}

void SoundMixer::Advance() {
    std::erase_if(instances, [](const auto& instance) { return instance.expired(); });
    // By index, because a listener of a sound that ends may create another.
    for (std::size_t i = 0; i < instances.size(); ++i) {
        // The lock keeps the instance alive through its own `Advance`, even if a listener drops
        // the last other reference.
        if (const auto instance = instances[i].lock()) instance->Advance(Frame::Delta());
    }
}

void RegisterAudio(Types& types) {
    types.Add<SoundEvent>();
    types.AddFileReader(".wav", [](const std::filesystem::path& file) { return std::make_shared<SoundClip>(file); });
}

} // namespace Engine
