#pragma once

#include "core/utilities/SingletonBehaviour.h"
#include "engine/audio/SoundInstance.h"
#include "engine/content/Asset.h"
#include "presentation/audio/SoundType.h"

#include <map>

namespace Project {

/// All sound of the game, and the player's two switches for it. It stands at the point that the camera looks at.
class Audio final : public SingletonBehaviour<Audio> {
public:
    void Describe(Fields& fields) override;

    void Initialize();
    /// From now on every session starts the ambience.
    void OnAppInited();

    // These may be called at any time. Until there is an initialized `Audio` they do nothing and return null.

    /// A sound that is playing starts over.
    static SoundInstance* PlaySound(SoundType type);
    static SoundInstance* PlaySound(SoundType type, float seconds, StopMode stopMode);
    static SoundInstance* StopSound(SoundType type, StopMode stopMode);
    static void SetMusicType(MusicType type);
    static void SetZoomFactor(float rate);

    bool IsMusicEnabled() const;
    bool IsSFXEnabled() const;
    void SetMusicEnabled(bool enabled);
    void SetSFXEnabled(bool enabled);

    void SetMusicVolume(float value);
    void SetSFXVolume(float value);
    void SetAmbientVolume(float value);
    void SetUiVolume(float value);
    void SetWorldVolume(float value);

private:
    struct Sound {
        std::shared_ptr<SoundInstance> instance;
        Subscription timedStop;
    };

    static Audio* Ready();
    static Sound* Find(SoundType type);

    void OnUpdate() override;
    void OnDisable() override;
    void DuckMusic();
    void RaiseMusic();

    float initialMusicVolume = 1;
    float initialSfxVolume = 1;
    float initialAmbientVolume = 1;
    float initialUiVolume = 1;
    float initialWorldVolume = 1;
    std::map<SoundType, AssetRef<SoundEvent>> soundRefs;
    std::vector<AssetRef<SoundEvent>> onSessionStartRefs;
    std::string zoomFactorParamName;
    std::string musicTypeParamName;

    bool initialized = false;
    std::map<SoundType, Sound> sounds;
    std::vector<std::shared_ptr<SoundInstance>> onSessionStartInstances;
    Subscription delayedMute;
};

} // namespace Project
