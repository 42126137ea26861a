#include "engine/audio/SoundMixer.h"
#include "engine/content/Content.h"
#include "support/EngineTest.h"
#include "support/Folders.h"

#include <fstream>
#include <thread>

namespace Testing {
namespace {

using namespace Engine;

constexpr int WavHeaderBytes = 44;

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

    /// The loudest sample that reaches the device while an event plays with one bus turned down.
    int RecordPeak(const std::string& event, Bus muted) {
        const TemporaryFolder folder;
        const auto recording = folder.Path() / "out.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        {
            SoundMixer mixer;
            mixer.OpenDevice();
            mixer.SetVolume(muted, 0);
            const auto instance = mixer.CreateInstance({event});
            instance->Start();
            const auto enough = std::filesystem::file_size(recording) + 40'000;
            while (std::filesystem::file_size(recording) < enough)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        return PeakOf(SamplesOf(recording, 0));
    }
};

TEST_F(SoundTest, NoClipClipsOrClicks) {
    for (const std::string& id : Use<Content>().IdsOfType("SoundEvent")) {
        const auto event = Load<SoundEvent>(id);
        for (const auto& layer : event->layers) {
            SCOPED_TRACE(layer.clip->Id());
            const auto samples = SamplesOf(layer.clip->file, WavHeaderBytes);
            const int peak = PeakOf(samples);
            EXPECT_THAT(peak, testing::AllOf(testing::Gt(1000), testing::Lt(28000)));
            const int lastLeft = samples[samples.size() - 2];
            if (event->loop) {
                EXPECT_LT(std::abs(samples.front() - lastLeft), peak / 10);
            } else {
                EXPECT_LT(std::abs(samples.front()) + std::abs(lastLeft), 30);
            }
        }
    }
}

TEST_F(SoundTest, ABusSilencesItsOwnSoundsAndNoOthers) {
    EXPECT_GT(RecordPeak("event:/Music", Bus::SFX), 500);
    EXPECT_EQ(RecordPeak("event:/Music", Bus::Music), 0);
    EXPECT_GT(RecordPeak("event:/UI/CollectCoins", Bus::Music), 500);
    EXPECT_EQ(RecordPeak("event:/UI/CollectCoins", Bus::SFX), 0);
}

} // namespace
} // namespace Testing
