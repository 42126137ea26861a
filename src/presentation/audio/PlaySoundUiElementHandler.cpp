/*
 * Turns the showing and hiding of an element into calls to Audio. A one-off sound is picked by
 * transition mode, while the stay sounds start on show and fade out on hide.
 */
#include "presentation/audio/PlaySoundUiElementHandler.h"

#include "engine/content/Fields.h"
#include "presentation/audio/Audio.h"

namespace Project {
namespace {

void PlayFirstFitting(const std::vector<TransitionSoundInfo>& infos, TransitionMode mode) {
    // The order of the list decides: a broad entry hides the narrower ones after it, so put the
    // narrow ones first.
    const auto found =
        std::ranges::find_if(infos, [mode](const auto& info) { return HasAny(info.transitionMode, mode); });
    if (found != infos.end()) Audio::PlaySound(found->soundType);
}

} // namespace

void TransitionSoundInfo::Describe(Fields& fields) {
    fields.Optional("transitionMode", transitionMode);
    fields("soundType", soundType);
}

void PlaySoundUiElementHandler::Describe(Fields& fields) {
    fields.Optional("onShowHandlers", onShowHandlers);
    fields.Optional("onHideHandlers", onHideHandlers);
    fields.Optional("onStaySounds", onStaySounds);
}

void PlaySoundUiElementHandler::OnShow(UIElement&, TransitionMode mode) {
    PlayFirstFitting(onShowHandlers, mode);
    // Stops what an earlier show without a hide may have left playing, before the stay sounds
    // start afresh.
    StopStaySounds();
    for (const SoundType sound : onStaySounds) Audio::PlaySound(sound);
}

void PlaySoundUiElementHandler::OnHide(UIElement&, TransitionMode mode) {
    PlayFirstFitting(onHideHandlers, mode);
    StopStaySounds();
}

void PlaySoundUiElementHandler::StopStaySounds() const {
    for (const SoundType sound : onStaySounds) Audio::StopSound(sound, StopMode::AllowFadeOut);
}

} // namespace Project
