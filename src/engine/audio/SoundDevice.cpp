/*
 * Plays sound files through SDL_mixer and gives each start a voice id, which is looked up among
 * the channels whenever its gain changes or it stops. The caller's side only sets a channel's
 * `wantedGain` while it plays; `ApplyGain`, run as an effect during mixing, moves the real gain
 * towards it sample by sample. Loaded files are kept until the device is destroyed.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/audio/SoundLibraryMessages.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <span>

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Sides = 2;
constexpr int BufferFrames = 1024;
/// Long enough for a stopped voice to fade over a buffer.
constexpr int LingerMilliseconds = 80;

} // namespace

SoundDevice::SoundDevice() {
    // A failure is told by the reason thrown, which the library's own account would only spell out.
    SoundLibraryMessages libraryMessages;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Sides, BufferFrames, nullptr, 0) != 0) {
        // The destructor doesn't run after a throw, so the audio subsystem is closed here. The
        // reason is copied first, before another SDL call can replace it.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    // One mixer channel for each entry of `channels`, so the mixer's index serves for both.
    Mix_AllocateChannels(static_cast<int>(channels.size()));
    libraryMessages.Tell();
}

SoundDevice::~SoundDevice() {
    // Playback ends before the chunks are freed, as playing channels read from them.
    Mix_HaltChannel(-1);
    for (const auto& [file, chunk] : chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SoundDevice::Play(const std::filesystem::path& file, bool loop, float gain) {
    // The id is drawn before anything can fail, so a failed start also returns one, which no
    // channel carries.
    const int voice = ++lastVoice;
    Mix_Chunk* chunk = ChunkOf(file);
    const int index = Mix_GroupAvailable(-1);
    if (!chunk || index < 0) return voice;

    Mix_UnregisterAllEffects(index);
    Channel& channel = channels[index];
    channel.voice = voice;
    channel.wantedGain = gain;
    // A loop is in full swing at its first sample.
    channel.gain = loop ? 0 : gain;
    // Registered before playing starts, so that the first buffer already has the gain applied.
    Mix_RegisterEffect(index, ApplyGain, nullptr, &channel);
    Mix_PlayChannel(index, chunk, loop ? -1 : 0);
    return voice;
}

void SoundDevice::SetGain(int voice, float gain) {
    if (const int index = ChannelOf(voice); index >= 0) channels[index].wantedGain = gain;
}

void SoundDevice::Stop(int voice) {
    const int index = ChannelOf(voice);
    if (index < 0) return;
    // The id is dropped at once, so later calls with it do nothing, while the channel plays on
    // briefly to let `ApplyGain` bring it down to 0.
    channels[index].voice = 0;
    channels[index].wantedGain = 0;
    Mix_ExpireChannel(index, LingerMilliseconds);
}

void SoundDevice::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void SoundDevice::ApplyGain(int, void* samples, int bytes, void* channel) {
    const std::span values(static_cast<Sint16*>(samples), bytes / sizeof(Sint16));
    auto& [voice, wantedGain, gain] = *static_cast<Channel*>(channel);
    const float wanted = wantedGain;
    // With 1024 frames of 2 samples the step is 1/2048, so going from 0 to 1 takes one full
    // buffer, about 23 ms.
    constexpr float Step = 1.f / (BufferFrames * Sides);
    for (Sint16& value : values) {
        gain = std::clamp(wanted, gain - Step, gain + Step);
        // The cap at 1 keeps a loud sample from overflowing 16 bits.
        value = static_cast<Sint16>(value * std::min(gain, 1.f));
    }
}

Mix_Chunk* SoundDevice::ChunkOf(const std::filesystem::path& file) {
    // A failed load stays in the map as null, so it is tried and logged once.
    const auto [entry, isNew] = chunks.try_emplace(file);
    if (isNew) {
        entry->second = Mix_LoadWAV(file.c_str());
        if (!entry->second) Log::Error("Can't load {}: {}", file.string(), Mix_GetError());
    }
    return entry->second;
}

int SoundDevice::ChannelOf(int voice) const {
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    // 0 marks unused and stopped channels, so it must never match as a voice.
    return voice == 0 || found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
}

} // namespace Engine
