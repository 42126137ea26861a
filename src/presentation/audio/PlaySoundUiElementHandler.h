#pragma once

#include "presentation/audio/SoundType.h"
#include "presentation/ui/ElementHandlers.h"

namespace Project {

/// The sound for some transition modes.
struct TransitionSoundInfo {
    void Describe(Fields& fields);

    TransitionMode transitionMode = TransitionMode::Any;
    SoundType soundType = SoundType::None;
};

/// Plays the first sound that fits the mode as an element comes or goes, and others for as long as it stays.
class PlaySoundUiElementHandler final : public ElementShowHideHandler {
public:
    void Describe(Fields& fields) override;
    void OnShow(UIElement&, TransitionMode mode) override;
    void OnHide(UIElement&, TransitionMode mode) override;

private:
    void StopStaySounds() const;

    std::vector<TransitionSoundInfo> onShowHandlers;
    std::vector<TransitionSoundInfo> onHideHandlers;
    std::vector<SoundType> onStaySounds;
};

} // namespace Project
