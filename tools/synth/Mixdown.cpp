#include "Mixdown.h"

#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Synth {
namespace {

constexpr size_t RoomTail = 2 * SampleRate;

void AddTrack(Stereo& mix, const Track& track, float loop, Dice& dice) {
    for (const Note& note : track.notes) {
        if (loop > 0 && note.start >= loop) throw std::runtime_error("a track is longer than the loop");
        const float pitch =
            (note.pitch > 0 ? note.pitch : track.instrument.pitch) * std::exp2(track.detune * dice.Roll() / 12);
        const auto first = static_cast<size_t>((note.start + track.loose * std::abs(dice.Roll())) * SampleRate);
        const float gain = track.gain * note.strength * (1 + 0.12f * dice.Roll());
        const float pan = std::clamp(track.pan + track.spread * dice.Roll(), -1.0f, 1.0f);
        const std::array gains{gain * std::sqrt((1 - pan) / 2), gain * std::sqrt((1 + pan) / 2)};

        const auto samples = Play(track.instrument, pitch, note.length, dice);
        for (size_t side = 0; side < mix.size(); ++side) {
            mix[side].resize(std::max(mix[side].size(), first + samples.size()));
            for (size_t i = 0; i < samples.size(); ++i) mix[side][first + i] += gains[side] * samples[i];
        }
    }
}

/// Echoes that die away in parallel, blurred by all-pass filters. `skew` keeps the two channels apart.
void AddRoom(std::vector<float>& dry, float share, size_t skew) {
    // An offset far below hearing keeps the dying echoes out of the slow denormal numbers.
    constexpr float Floor = 1e-15f;
    dry.resize(dry.size() + RoomTail);
    std::vector<float> wet(dry.size());
    for (const size_t delay : {1213, 1361, 1499, 1667, 1831, 1979}) {
        std::vector<float> line(delay + skew);
        float dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            float& cell = line[i % line.size()];
            wet[i] += cell / 3;
            dulled += 0.55f * (cell - dulled);
            cell = dry[i] + 0.8f * dulled + Floor;
        }
    }
    for (const size_t delay : {521, 373, 199}) {
        std::vector<float> line(delay + skew);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& cell = line[i % line.size()];
            const float fed = wet[i] + 0.5f * cell;
            wet[i] = cell - 0.5f * fed;
            cell = fed;
        }
    }
    for (size_t i = 0; i < dry.size(); ++i) dry[i] += share * wet[i];
}

/// What rings past the end is laid over the beginning, which makes the loop seamless.
void Wrap(std::vector<float>& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

/// Takes out what is slower than hearing: it wastes headroom and thumps where a sound is cut or faded. A loop goes
/// twice round the filter, so that the filter has settled where the loop begins and the seam stays whole.
void BlockDrift(std::vector<float>& samples, bool looped) {
    constexpr float Pole = 0.9979f; // about 15 Hz
    float input = 0, output = 0;
    for (int lap = looped ? 2 : 1; lap > 0; --lap) {
        for (float& sample : samples) {
            output = sample - input + Pole * output;
            input = sample;
            if (lap == 1) sample = output;
        }
    }
}

void Normalize(Stereo& mix, float peakDecibels) {
    float loudest = 0;
    for (const auto& side : mix) {
        for (const float sample : side) loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest < 1e-6f) throw std::runtime_error("the sound is silent");
    const float gain = std::pow(10.0f, std::min(peakDecibels, 0.0f) / 20) / loudest;
    for (auto& side : mix) {
        for (float& sample : side) sample *= gain;
    }
}

void TrimSilence(Stereo& mix) {
    constexpr float Inaudible = 0.0002f;
    size_t length = mix[0].size();
    while (length > 1 && std::abs(mix[0][length - 1]) + std::abs(mix[1][length - 1]) < Inaudible) --length;
    for (auto& side : mix) side.resize(length);
}

} // namespace

Stereo MixDown(const Recipe& recipe) {
    Stereo mix;
    Dice dice;
    for (const Track& track : recipe.tracks) AddTrack(mix, track, recipe.loop, dice);
    AddRoom(mix[0], recipe.room, 0);
    AddRoom(mix[1], recipe.room, 29);
    if (recipe.loop > 0) {
        for (auto& side : mix) Wrap(side, static_cast<size_t>(std::lround(recipe.loop * SampleRate)));
    }
    for (auto& side : mix) BlockDrift(side, recipe.loop > 0);
    Normalize(mix, recipe.peak);
    if (recipe.loop == 0) TrimSilence(mix);
    return mix;
}

void WriteWav(const std::filesystem::path& file, const Stereo& sound) {
    constexpr int FrameBytes = 4;
    std::string bytes;
    const auto put = [&bytes](long value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
    };
    const long dataBytes = static_cast<long>(sound[0].size()) * FrameBytes;
    bytes += "RIFF";
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4); // size of the format record
    put(1, 2);  // plain samples
    put(2, 2);  // channels
    put(SampleRate, 4);
    put(SampleRate * FrameBytes, 4);
    put(FrameBytes, 2);
    put(16, 2); // bits a sample
    bytes += "data";
    put(dataBytes, 4);
    for (size_t i = 0; i < sound[0].size(); ++i) {
        for (const auto& side : sound) put(std::lround(side[i] * 32767), 2);
    }

    std::ofstream stream(file, std::ios::binary);
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

} // namespace Synth
