/*
 * Plays one `SoundEvent` as a voice per layer. `Start` sets the volumes and begins, `Advance` has
 * to be called regularly to move fades and layers on and to notice the end, and every ending goes
 * through `Stop`. `Mix` passes the result to the device, if there is one.
 */
#include "engine/audio/SoundInstance.h"

#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundMixer.h"

namespace Engine {
namespace {

/// Moves towards a target at a pace that would go from 0 to 1 in `wholeWay` seconds.
float Approach(float value, float target, float seconds, float wholeWay) {
    // A time of 0 means a jump, and is kept away from the division. Going from 0.2 towards 1 for
    // 0.1 s at 0.5 s for the whole way gives 0.4.
    if (wholeWay <= 0) return target;
    return std::clamp(target, value - seconds / wholeWay, value + seconds / wholeWay);
}

float VolumeOf(const SoundEvent::Layer& layer, const SoundMixer& mixer) {
    return Lerp(layer.volume.x, layer.volume.y, mixer.Parameter(layer.parameter));
}

} // namespace

SoundInstance::SoundInstance(SoundMixer& mixer, std::shared_ptr<const SoundEvent> event)
    : mixer(mixer), event(std::move(event)), voices(this->event->layers.size()) {}

SoundInstance::~SoundInstance() {
    // `Silence` reaches the device through the mixer, so it is left out once the mixer can't be
    // found.
    if (Runtime::Find<SoundMixer>()) Silence();
}

void SoundInstance::Start() {
    Silence();
    playing = true;
    fadingOut = false;
    fade = 0;
    timeLeft = 0;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        // Set directly, so that a layer's lag doesn't apply at the start. The longest clip decides
        // when a sound that doesn't loop is over.
        voices[i].volume = VolumeOf(event->layers[i], mixer);
        timeLeft = std::max(timeLeft, event->layers[i].clip->seconds);
    }
    Mix(0);
    Played.Emit();
}

void SoundInstance::Stop(StopMode mode) {
    if (!playing) return;
    fadingOut = true;
    if (mode == StopMode::AllowFadeOut) return;
    Silence();
    // Cleared before listeners are told, so that one of them may start the sound again.
    playing = false;
    Stopped.Emit();
}

void SoundInstance::Advance(float seconds) {
    if (!playing) return;
    Mix(seconds);
    timeLeft -= seconds;
    // Comparing with exactly 0 works because `Approach` lands on its target instead of passing it.
    if ((fadingOut && fade == 0) || (!event->loop && timeLeft <= 0)) Stop(StopMode::Immediate);
}

void SoundInstance::Mix(float seconds) {
    fade = fadingOut ? Approach(fade, 0, seconds, event->fadeOut) : Approach(fade, 1, seconds, event->fadeIn);
    // The fade has moved by now, so without a device a sound still ends and tells its listeners.
    SoundDevice* device = mixer.Device();
    if (!device) return;

    const float gain = fade * mixer.GainOf(*event);
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const SoundEvent::Layer& layer = event->layers[i];
        Voice& voice = voices[i];
        voice.volume = Approach(voice.volume, VolumeOf(layer, mixer), seconds, layer.lag);
        // A loop runs only while its parameter lets it be heard, so a tune always enters at its beginning.
        if (event->loop && voice.volume == 0) {
            device->Stop(std::exchange(voice.id, 0));
        } else if (voice.id == 0) {
            // The id is never 0, even for a failed start, so a voice isn't tried anew each frame.
            voice.id = device->Play(layer.clip->file, event->loop, gain * voice.volume);
        } else {
            device->SetGain(voice.id, gain * voice.volume);
        }
    }
}

void SoundInstance::Silence() {
    SoundDevice* device = mixer.Device();
    if (!device) return;
    for (Voice& voice : voices) device->Stop(std::exchange(voice.id, 0));
}

} // namespace Engine
