#pragma once

#include "engine/reactive/Subject.h"

namespace Engine {

class SoundEvent;
class SoundMixer;

enum class StopMode { AllowFadeOut, Immediate };

/// One playing of a sound event, which can be started again and again. It runs on the frame clock, so the game
/// behaves the same with and without a sound device.
class SoundInstance {
public:
    /// `SoundMixer::CreateInstance` makes them.
    SoundInstance(SoundMixer& mixer, std::shared_ptr<const SoundEvent> event);
    ~SoundInstance();

    /// Starts over if it is playing.
    void Start();
    void Stop(StopMode mode);
    /// Also while it fades out.
    bool IsPlaying() const { return playing; }

    Subject<> Played;
    Subject<> Stopped;

private:
    friend class SoundMixer;

    struct Voice {
        int id = 0;
        float volume = 0;
    };

    void Advance(float seconds);
    void Mix(float seconds);
    void Silence();

    SoundMixer& mixer;
    std::shared_ptr<const SoundEvent> event;
    /// One for each layer.
    std::vector<Voice> voices;
    bool playing = false;
    bool fadingOut = false;
    float fade = 0;
    float timeLeft = 0;
};

} // namespace Engine
