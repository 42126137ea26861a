#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <map>

struct Mix_Chunk;

namespace Engine {

/// The machine's loudspeakers. Every change of gain, a stop included, is spread over a buffer so that nothing clicks.
class SoundDevice {
public:
    /// Throws `std::runtime_error` if there are none.
    SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Returns the id of a voice, never 0. The id of a voice that has ended or could not start is ignored.
    int Play(const std::filesystem::path& file, bool loop, float gain);
    void SetGain(int voice, float gain);
    void Stop(int voice);
    void SetPaused(bool paused);

private:
    struct Channel {
        int voice = 0;
        std::atomic<float> wantedGain = 0;
        /// The mixing thread's own while the channel plays.
        float gain = 0;
    };

    static void ApplyGain(int, void* samples, int bytes, void* channel);
    Mix_Chunk* ChunkOf(const std::filesystem::path& file);
    int ChannelOf(int voice) const;

    std::array<Channel, 32> channels;
    std::map<std::filesystem::path, Mix_Chunk*> chunks;
    int lastVoice = 0;
};

} // namespace Engine
