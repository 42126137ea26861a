/*
 * Creates sound instances from configured events, starts and stops them by type, and drives the
 * volumes of the mixer's buses. Initialize fills the sounds map and then raises the flag that
 * Ready tests, which is the gate the static calls pass through on their way to Find. The player's
 * two switches are kept in Preferences and take effect as a bus volume of 1 or 0. While the
 * Achievement3 sound plays the music is silenced, and a tween on this object brings it back
 * afterwards.
 */
#include "presentation/audio/Audio.h"

#include "app/App.h"
#include "app/cycle/GameCycleController.h"
#include "engine/audio/SoundMixer.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Frame.h"
#include "engine/tween/Tween.h"
#include "presentation/camera/CameraController.h"

namespace Project {
namespace {

constexpr auto MusicVcaPath = "vca:/Music";
constexpr auto SfxVcaPath = "vca:/SFX";
constexpr auto AmbientVcaPath = "vca:/Ambient";
constexpr auto UiVcaPath = "vca:/UI";
constexpr auto WorldVcaPath = "vca:/World";

// Both switches are stored inverted: 0 means enabled and 1 means disabled.
constexpr auto MusicDisabledKey = "isMusicDisabled";
constexpr auto SfxDisabledKey = "isSFXDisabled";

/// Lets the click of the switch itself be heard.
constexpr float MuteDelay = 0.2f;
constexpr float MusicRiseSeconds = 5;

void SetVolume(std::string_view busPath, float value) {
    Use<SoundMixer>().SetVolume(SoundMixer::BusAt(busPath), value);
}

} // namespace

void Audio::Describe(Fields& fields) {
    fields.Optional("initialMusicVolume", initialMusicVolume);
    fields.Optional("initialSfxVolume", initialSfxVolume);
    fields.Optional("initialAmbientVolume", initialAmbientVolume);
    fields.Optional("initialUiVolume", initialUiVolume);
    fields.Optional("initialWorldVolume", initialWorldVolume);
    fields("soundRefs", soundRefs);
    fields.Optional("onSessionStartRefs", onSessionStartRefs);
    fields("zoomFactorParamName", zoomFactorParamName);
    fields("musicTypeParamName", musicTypeParamName);
}

// Meant to run once: a second call would append another set of session instances and subscribe to
// the jingle again.
void Audio::Initialize() {
    SetMusicVolume(initialMusicVolume);
    SetSFXVolume(initialSfxVolume);
    SetAmbientVolume(initialAmbientVolume);
    SetUiVolume(initialUiVolume);
    SetWorldVolume(initialWorldVolume);

    SoundMixer& mixer = Use<SoundMixer>();
    for (const auto& [type, event] : soundRefs) sounds[type].instance = mixer.CreateInstance(event);
    for (const auto& event : onSessionStartRefs) onSessionStartInstances.push_back(mixer.CreateInstance(event));
    // Must be set before the calls below, because SetMusicType and PlaySound go through Ready and
    // would otherwise do nothing.
    initialized = true;

    SetMusicType(MusicType::LoadingOrTutorial);
    SetMusicEnabled(IsMusicEnabled());
    SetSFXEnabled(IsSFXEnabled());
    PlaySound(SoundType::Music);

    if (const Sound* jingle = Find(SoundType::Achievement3)) {
        jingle->instance->Played.Subscribe([this] { DuckMusic(); }).AddTo(*this);
        jingle->instance->Stopped.Subscribe([this] { RaiseMusic(); }).AddTo(*this);
    }
}

void Audio::OnAppInited() {
    const auto startAmbience = [this] {
        // The list is read when a session starts, not when this subscription is made.
        for (const auto& instance : onSessionStartInstances) instance->Start();
    };
    App::GameCycleController().OnSessionStart.Subscribe(startAmbience).AddTo(*this);
}

SoundInstance* Audio::PlaySound(SoundType type) {
    const Sound* sound = Find(type);
    if (!sound) return nullptr;
    // A stop still pending from an earlier timed play would cut this one short. Played for 5
    // seconds and again at second 3, a sound ends at second 8, not 5.
    sound->timedStop.Dispose();
    sound->instance->Start();
    return sound->instance.get();
}

SoundInstance* Audio::PlaySound(SoundType type, float seconds, StopMode stopMode) {
    SoundInstance* instance = PlaySound(type);
    if (!instance) return nullptr;
    // Set after PlaySound, which disposes the previous timer. Find cannot fail here, since
    // PlaySound has just found the same type.
    Find(type)->timedStop = Frame::AfterSeconds(seconds, [=] { StopSound(type, stopMode); });
    return instance;
}

SoundInstance* Audio::StopSound(SoundType type, StopMode stopMode) {
    const Sound* sound = Find(type);
    if (!sound) return nullptr;
    sound->instance->Stop(stopMode);
    return sound->instance.get();
}

void Audio::SetMusicType(MusicType type) {
    if (const Audio* audio = Ready()) Use<SoundMixer>().SetParameter(audio->musicTypeParamName, static_cast<int>(type));
}

void Audio::SetZoomFactor(float rate) {
    if (const Audio* audio = Ready()) Use<SoundMixer>().SetParameter(audio->zoomFactorParamName, rate);
}

bool Audio::IsMusicEnabled() const {
    return Use<Preferences>().GetInt(MusicDisabledKey) == 0;
}

bool Audio::IsSFXEnabled() const {
    return Use<Preferences>().GetInt(SfxDisabledKey) == 0;
}

void Audio::SetMusicEnabled(bool enabled) {
    // Ends a rise begun by RaiseMusic, which would otherwise keep writing the volume over the one
    // set here.
    Tweens::Kill(*this);
    SetMusicVolume(enabled ? 1 : 0);
    Use<Preferences>().SetInt(MusicDisabledKey, !enabled);
}

void Audio::SetSFXEnabled(bool enabled) {
    // Switching back on within the 0.2 seconds cancels the pending mute, so it cannot silence
    // effects that are enabled again.
    delayedMute.Dispose();
    if (enabled) {
        SetSFXVolume(1);
    } else {
        delayedMute = Frame::AfterSeconds(MuteDelay, [this] { SetSFXVolume(0); }).AddTo(*this);
    }
    Use<Preferences>().SetInt(SfxDisabledKey, !enabled);
}

void Audio::SetMusicVolume(float value) {
    SetVolume(MusicVcaPath, value);
}

void Audio::SetSFXVolume(float value) {
    SetVolume(SfxVcaPath, value);
}

void Audio::SetAmbientVolume(float value) {
    SetVolume(AmbientVcaPath, value);
}

void Audio::SetUiVolume(float value) {
    SetVolume(UiVcaPath, value);
}

void Audio::SetWorldVolume(float value) {
    SetVolume(WorldVcaPath, value);
}

Audio* Audio::Ready() {
    Audio* audio = Instance().Get();
    return audio && audio->initialized ? audio : nullptr;
}

// A type with no entry in soundRefs logs an error and gives null, so callers check the result. The
// pointer leads into the map and stays valid while its entry exists.
Audio::Sound* Audio::Find(SoundType type) {
    Audio* audio = Ready();
    if (!audio) return nullptr;
    const auto found = audio->sounds.find(type);
    if (found != audio->sounds.end()) return &found->second;
    Log::Error("Not implemented!");
    return nullptr;
}

void Audio::OnUpdate() {
    if (!initialized) return;
    // The listener follows the ground point in view rather than the camera, so distances to sounds
    // are measured from what the player looks at.
    Object().SetPosition(App::CameraController().PointInPlane());
    Use<SoundMixer>().SetListener(Object().Position());
}

void Audio::OnDisable() {
    // These timers are not tied to this object by AddTo, so they are ended by hand.
    for (const auto& [type, sound] : sounds) sound.timedStop.Dispose();
}

void Audio::DuckMusic() {
    if (IsMusicEnabled() && IsSFXEnabled()) SetMusicVolume(0);
}

void Audio::RaiseMusic() {
    // Effects may have been switched off since the music was ducked, so that switch is not asked
    // here; the music has to come back regardless.
    if (!IsMusicEnabled()) return;
    Tweens::Kill(*this);
    // The rise starts from the bus's present volume, so an interrupted one goes on from where it
    // was.
    const auto volume = [] { return Use<SoundMixer>().Volume(SoundMixer::BusAt(MusicVcaPath)); };
    Tweens::To(
        *this, volume, [this](float value) { SetMusicVolume(value); }, 1.f, MusicRiseSeconds);
}

} // namespace Project
