/*
 * Checks the game's sounds in two ways: by reading the samples of the clips from disk, and by
 * playing events through a real SoundMixer whose device writes to a file. SamplesOf and PeakOf
 * serve both. The driver is chosen through environment variables, which must be set before the
 * device opens and are cleared afterwards so that later tests do not inherit them. The last test
 * sends the mixer to a missing card and captures what is printed.
 */
#include "engine/audio/SoundMixer.h"
#include "engine/content/Content.h"
#include "support/EngineTest.h"
#include "support/Folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <thread>

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;

constexpr int WavHeaderBytes = 44;

// Reads 16-bit samples in the machine's byte order, left and right in turn for a stereo file.
// skippedBytes must not exceed the file's size, or the unsigned difference wraps to a huge length.
std::vector<std::int16_t> SamplesOf(const std::filesystem::path& file, int skippedBytes) {
    std::vector<std::int16_t> samples((std::filesystem::file_size(file) - skippedBytes) / 2);
    std::ifstream(file, std::ios::binary)
        .seekg(skippedBytes)
        .read(reinterpret_cast<char*>(samples.data()), samples.size() * 2);
    return samples;
}

int PeakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

class SoundTest : public EngineTest {
protected:
    SoundTest() { AddGameContent(); }

    /// The loudest sample that reaches the device while an event plays, once `prepare` has set the mixer and the
    /// event has had `settle` seconds to fade in.
    int RecordPeak(const std::string& event, const std::function<void(SoundMixer&)>& prepare, float settle = 0) {
        const TemporaryFolder folder;
        const auto recording = folder.Path() / "out.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        int peak = 0;
        {
            // The mixer lives in its own block so that it is gone before the variables are cleared
            // and the folder is removed.
            SoundMixer mixer;
            mixer.OpenDevice();
            prepare(mixer);
            const auto instance = mixer.CreateInstance({event});
            instance->Start();
            RunSeconds(settle);
            // What was written while the sound faded in is left out; the peak comes from at least
            // the next 100,000 bytes, or 50,000 samples.
            const auto skipped = std::filesystem::file_size(recording);
            const auto enough = skipped + 100'000;
            while (std::filesystem::file_size(recording) < enough)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            peak = PeakOf(SamplesOf(recording, static_cast<int>(skipped)));
            instance->Stop(StopMode::Immediate);
        }
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        return peak;
    }

    int RecordPeak(const std::string& event, Bus muted) {
        return RecordPeak(event, [muted](SoundMixer& mixer) { mixer.SetVolume(muted, 0); });
    }
};

/// The largest bend from one sample to the next two, on either channel, where the loop's end meets its beginning.
int SeamBend(const std::vector<std::int16_t>& samples) {
    // Adding frames before the remainder keeps negative frames in range: of 1000 frames, -1 is 999
    // and -2 is 998.
    const auto at = [&](long frame, int side) {
        const long frames = static_cast<long>(samples.size() / 2);
        return static_cast<int>(samples[((frame + frames) % frames) * 2 + side]);
    };
    int bend = 0;
    // Three samples in a straight line bend by 0, as 30 - 2 * 20 + 10 does; with a jump to 90
    // instead of 30 the bend is 60.
    for (int side = 0; side < 2; ++side) bend = std::max(bend, std::abs(at(0, side) - 2 * at(-1, side) + at(-2, side)));
    return bend;
}

/// A bend that one sample pair in a thousand reaches somewhere in the sound.
int RareBend(const std::vector<std::int16_t>& samples) {
    std::vector<int> bends;
    // Channels alternate, so two and four places back are the same side's earlier samples. At
    // least five samples are needed, or there is no bend to return.
    for (size_t i = 4; i < samples.size(); ++i)
        bends.push_back(std::abs(samples[i] - 2 * samples[i - 2] + samples[i - 4]));
    // Of 50,000 bends this is index 49,950, which leaves 50 at or after it once nth_element has
    // put the right value there.
    const auto rare = bends.begin() + static_cast<long>(bends.size() * 999 / 1000);
    std::nth_element(bends.begin(), rare, bends.end());
    return *rare;
}

// Full scale, 32768, is 0 and half of it is -6. The peak must be above 0, which has no logarithm.
int Decibels(int peak) {
    return static_cast<int>(std::lround(20 * std::log10(peak / 32768.0)));
}

TEST_F(SoundTest, NoClipClipsOrClicks) {
    // Loops play for minutes and under everything else, so they stay well below what plays once.
    const std::map<Bus, int> ceilings{
        {Bus::Music, -6}, {Bus::Ambient, -18}, {Bus::World, -8}, {Bus::UI, -3}, {Bus::SFX, -3}};
    constexpr int LoopCeiling = -12;
    for (const std::string& id : Use<Content>().IdsOfType("SoundEvent")) {
        const auto event = Load<SoundEvent>(id);
        for (const auto& layer : event->layers) {
            SCOPED_TRACE(layer.clip->Id());
            const auto samples = SamplesOf(layer.clip->file, WavHeaderBytes);
            const int peak = PeakOf(samples);
            EXPECT_GT(peak, 1000);
            EXPECT_LE(Decibels(peak), ceilings.at(event->bus));
            // Music loops too but keeps its own ceiling of -6; the -12 matters for World, UI and
            // SFX, since Ambient is already held to -18.
            if (event->loop && event->bus != Bus::Music) {
                EXPECT_LE(Decibels(peak), LoopCeiling);
            }
            // A mean away from zero can be heard as a click where the sound starts or stops.
            // Starting from 0.0 sums in double, where 16 bits would overflow.
            const double drift = std::reduce(samples.begin(), samples.end(), 0.0) / samples.size();
            EXPECT_LT(std::abs(drift), 16);
            if (event->loop) {
                // The seam is measured against the sound itself, so a rough noise may have a
                // rougher seam than a smooth tone.
                EXPECT_LE(SeamBend(samples), RareBend(samples));
            } else {
                EXPECT_LT(std::abs(samples[0]) + std::abs(samples[1]), 30);
                EXPECT_LT(std::abs(samples[samples.size() - 2]) + std::abs(samples.back()), 30);
            }
        }
    }
}

TEST_F(SoundTest, WhatPlaysMostOftenIsTheSoftest) {
    const auto peakOf = [&](const std::string& event) {
        return PeakOf(SamplesOf(Load<SoundEvent>(event)->layers.at(0).clip->file, WavHeaderBytes));
    };
    const std::vector<std::string> everyMinute{"event:/UI/ButtonClick", "event:/UI/WindowOpen", "event:/UI/WindowClose",
                                               "event:/UI/SwipeLeft",   "event:/UI/SwipeRight", "event:/UI/SpendCoins",
                                               "event:/UI/CollectCoins"};
    const std::vector<std::string> nowAndThen{"event:/UI/SpendGems", "event:/UI/CollectGems", "event:/UI/Achievement"};
    const std::vector<std::string> rare{"event:/UI/LotsOfCoins", "event:/UI/Achievement2", "event:/UI/HeroFanfare"};
    // Every pair is compared, so the loudest of one group must stay below the softest of the next.
    for (const auto& [often, seldom] : {std::pair{everyMinute, nowAndThen}, std::pair{nowAndThen, rare}}) {
        for (const std::string& frequent : often) {
            for (const std::string& other : seldom)
                EXPECT_LT(peakOf(frequent), peakOf(other)) << frequent << " " << other;
        }
    }
}

TEST_F(SoundTest, ABusSilencesItsOwnSoundsAndNoOthers) {
    EXPECT_GT(RecordPeak("event:/Music", Bus::SFX), 500);
    EXPECT_EQ(RecordPeak("event:/Music", Bus::Music), 0);
    EXPECT_GT(RecordPeak("event:/UI/CollectCoins", Bus::Music), 500);
    // The path does not tell the bus: this event is named under UI but falls silent with SFX.
    EXPECT_EQ(RecordPeak("event:/UI/CollectCoins", Bus::SFX), 0);
}

TEST_F(SoundTest, TheGroundIsHeardCloseUpAndTheSeaFromHighAbove) {
    const auto atZoom = [&](const std::string& event, float zoom) {
        return RecordPeak(
            event, [zoom](SoundMixer& mixer) { mixer.SetParameter("Zoom", zoom); }, 2.5f);
    };
    // Zoom 0 is close up and 1 high above. The comparison is strict, so a sound that is silent at
    // both ends fails as well.
    EXPECT_LT(atZoom("event:/Ambient/Courtyard", 1), atZoom("event:/Ambient/Courtyard", 0) / 4);
    EXPECT_LT(atZoom("event:/Ambient/Coast", 0), atZoom("event:/Ambient/Coast", 1) / 3);
}

TEST_F(SoundTest, WithoutASoundCardOnlyTheGameSaysSo) {
    // The sound library's own backend, on a card that no machine has, fails as it does on one without any.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:99", 1);
    const TemporaryFolder folder;
    const auto printed = folder.Path() / "stderr";
    std::fflush(stderr);
    // Keeps the real stderr for later; flushing before each switch keeps text buffered on one side
    // from landing on the other.
    const int standardError = dup(STDERR_FILENO);
    const int file = open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
    {
        SoundMixer mixer;
        mixer.OpenDevice();
        EXPECT_EQ(mixer.Device(), nullptr);
    }
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("AUDIODEV");

    std::ifstream stream(printed);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "");
    EXPECT_THAT(log.Take(Log::Level::Info), ElementsAre(StartsWith("Playing without sound: ")));
    EXPECT_THAT(log.Take(Log::Level::Warning), IsEmpty());
}

} // namespace
} // namespace Testing
