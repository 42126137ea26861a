/*
 * Runs a voyage that ends by itself or is skipped. ShowSelf starts the timer, lets the skip button
 * through the input restriction and swaps the music for the sailing sound. The timer or the
 * button, whichever is first, calls Arrive, which drops both and sets CanBeHidden; HideSelf then
 * puts input and music back.
 */
#include "screens/relocation/RelocationLoadingScreen.h"

#include "app/App.h"
#include "app/input/InputController.h"
#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Button.h"
#include "presentation/audio/Audio.h"

namespace Project {

void RelocationLoadingScreen::Describe(Fields& fields) {
    GenericUIScreen::Describe(fields);
    fields.Optional("durationSecs", durationSecs);
    fields("skipButton", skipButton);
}

void RelocationLoadingScreen::ShowSelf(const Context&, TransitionMode) {
    isSailing = true;
    waiting.Clear();
    Frame::AfterSeconds(durationSecs, [this] { Arrive(); }).AddTo(waiting);
    skipButton->Clicked.Subscribe([this] { Arrive(); }).AddTo(waiting);
    // Input is restricted for the whole of a relocation.
    App::InputController().AddAllowed(&skipButton->Object());

    Audio::StopSound(SoundType::Music, StopMode::AllowFadeOut);
    Audio::PlaySound(SoundType::GalleyMoving);
}

void RelocationLoadingScreen::HideSelf(TransitionMode) {
    // Only a hide that ends a voyage may touch input and sound, so a repeated one stops here.
    if (!std::exchange(isSailing, false)) return;
    waiting.Clear();
    // Reset for the next voyage, which must again wait for Arrive.
    CanBeHidden.Set(false);
    App::InputController().RemoveAllowed(&skipButton->Object());

    Audio::StopSound(SoundType::GalleyMoving, StopMode::AllowFadeOut);
    Audio::SetMusicType(MusicType::LoadingOrTutorial);
    Audio::PlaySound(SoundType::Music);
    Audio::SetMusicType(MusicType::Main);
}

void RelocationLoadingScreen::Arrive() {
    waiting.Clear();
    CanBeHidden.Set(true);
}

} // namespace Project
