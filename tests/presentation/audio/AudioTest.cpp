/*
 * Exercises the sound player through its static play and stop calls, and reads the results from
 * the mixer's bus volumes, the stored preferences and the state of sound instances. Each test
 * calls Initialize itself, since some need to act before it. Simulated time then drives the fades,
 * timed stops and the return of the music after a fanfare.
 */
#include "presentation/audio/Audio.h"

#include "engine/audio/SoundMixer.h"
#include "engine/platform/Preferences.h"
#include "presentation/StageTest.h"
#include "presentation/ui/UIElement.h"

namespace Testing {
namespace {

class AudioTest : public StageTest {
protected:
    AudioTest() : audio(Build(R"({ "use": "Audio" })")->Get<Audio>()) {}

    static float Volume(Bus bus) { return Use<SoundMixer>().Volume(bus); }

    void PlayJingleToItsEnd() {
        // The loop ends only when the sound stops by itself, so effects have to be enabled before
        // this is called.
        const SoundInstance* jingle = Audio::PlaySound(SoundType::Achievement3);
        while (jingle->IsPlaying()) RunFrames();
    }

    Handle<Audio> audio;
};

TEST_F(AudioTest, EverySoundButThreeHasAnEvent) {
    // Before Initialize there are no sounds to play, so even an ordinary type gives null.
    EXPECT_FALSE(Audio::PlaySound(SoundType::ButtonClick));
    audio->Initialize();
    std::vector<SoundType> silent;
    for (const SoundType type : EnumValues<SoundType>()) {
        if (!Audio::PlaySound(type)) silent.push_back(type);
    }
    EXPECT_THAT(silent,
                testing::ElementsAre(SoundType::None, SoundType::TrainingPeople, SoundType::SampleLocationSound));
    EXPECT_EQ(log.Take(), std::vector<std::string>(3, "Not implemented!"));
}

TEST_F(AudioTest, TheSwitchesAreStoredAndALateMuteCanBeTakenBack) {
    // The preference is written before Initialize, which reads it and mutes the music from the
    // start.
    Use<Preferences>().SetInt("isMusicDisabled", 1);
    audio->Initialize();
    EXPECT_EQ(Volume(Bus::Music), 0);

    audio->SetSFXEnabled(false);
    // Only 0.1 seconds pass before the switch is turned back, so the mute is still pending or
    // under way and must not win later.
    RunSeconds(0.1f);
    audio->SetSFXEnabled(true);
    RunSeconds(1);
    EXPECT_EQ(Volume(Bus::SFX), 1);

    audio->SetSFXEnabled(false);
    RunSeconds(0.3f);
    EXPECT_EQ(Volume(Bus::SFX), 0);
    EXPECT_EQ(Use<Preferences>().GetInt("isSFXDisabled"), 1);
}

TEST_F(AudioTest, PlayingAgainCancelsATimedStop) {
    audio->Initialize();
    const SoundInstance* marching = Audio::PlaySound(SoundType::Marching, 3, StopMode::AllowFadeOut);
    // The stop is due at 3 seconds, but with a fade the sound is still playing at 3.2 and has
    // ended by 5.2.
    RunSeconds(3.2f);
    EXPECT_TRUE(marching->IsPlaying());
    RunSeconds(2);
    EXPECT_FALSE(marching->IsPlaying());

    Audio::PlaySound(SoundType::Marching, 3, StopMode::Immediate);
    // This call has no duration, so it must drop the stop set for 3 seconds by the call before;
    // ten seconds is well past it.
    Audio::PlaySound(SoundType::Marching);
    RunSeconds(10);
    EXPECT_TRUE(marching->IsPlaying());
}

TEST_F(AudioTest, TheMusicMakesWayForTheFanfareAndReturnsOnlyIfItIsOn) {
    audio->Initialize();
    Audio::PlaySound(SoundType::Achievement3);
    EXPECT_EQ(Volume(Bus::Music), 0);
    audio->SetSFXEnabled(false);
    RunSeconds(12);
    EXPECT_EQ(Volume(Bus::Music), 1);

    audio->SetSFXEnabled(true);
    PlayJingleToItsEnd();
    RunSeconds(1);
    // The music is switched off while the fanfare plays, so the end of the fanfare must not bring
    // it back.
    audio->SetMusicEnabled(false);
    PlayJingleToItsEnd();
    RunSeconds(6);
    EXPECT_EQ(Volume(Bus::Music), 0);
}

TEST_F(AudioTest, AnElementPlaysTheFirstSoundOfItsModeAndOthersWhileItStays) {
    audio->Initialize();
    // StopSound also returns the instance, which gives the test something to watch without playing
    // it. The instances are fetched before Show because fetching one later would stop it.
    const auto instanceOf = [](SoundType type) { return Audio::StopSound(type, StopMode::Immediate); };
    const auto element =
        Build(R"({ "SimpleElementsContainer": { "useElementHandlers": true }, "PlaySoundUiElementHandler": {
        "onShowHandlers": [{ "transitionMode": "Next", "soundType": "SwipeLeft" }, { "soundType": "WindowOpen" }],
        "onStaySounds": ["_01_Running"] } })")
            ->Get<UIElement>();
    const auto swipe = instanceOf(SoundType::SwipeLeft), open = instanceOf(SoundType::WindowOpen);
    const auto loop = instanceOf(SoundType::_01_Running);
    element->Show({}, TransitionMode::Next);
    EXPECT_TRUE(swipe->IsPlaying());
    EXPECT_FALSE(open->IsPlaying());
    RunSeconds(20);
    EXPECT_TRUE(loop->IsPlaying());
    element->Hide();
    RunSeconds(5);
    EXPECT_FALSE(loop->IsPlaying());
}

} // namespace
} // namespace Testing
