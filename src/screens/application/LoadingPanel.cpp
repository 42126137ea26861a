/*
 * Shows loading progress with a caption, and switches to the main music when it is hidden.
 */
#include "screens/application/LoadingPanel.h"

#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Text.h"
#include "presentation/audio/Audio.h"
#include "presentation/widgets/ProgressBars.h"

namespace Project {

void LoadingPanel::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("progressBar", progressBar);
    fields("loadingText", loadingText);
    fields("loadingEntry", loadingEntry);
}

void LoadingPanel::OnShow(const Context& context, TransitionMode) {
    // Stays off until a language is there to translate the caption with, or for good when no
    // progress was passed.
    loadingText->SetEnabled(false);
    const auto progress = context.As<std::shared_ptr<IProgress>>();
    progressBar->Object().SetActive(progress != nullptr);
    // Also detaches the bar from a source left over from an earlier show.
    if (!progress) return progressBar->RemoveProgress();

    progressBar->SetProgressSource(progress);
    // At start-up this screen is there before the language has been chosen.
    Frame::Every().First([](Unit) { return Localization::Current() != nullptr; }).UntilPurge(*this).Subscribe([this] {
        loadingText->Set(loadingEntry.Localize());
        loadingText->SetEnabled(true);
    });
}

// Dropping the source here keeps the bar from following a finished load.
void LoadingPanel::OnHide(TransitionMode) {
    Audio::SetMusicType(MusicType::Main);
    progressBar->RemoveProgress();
}

} // namespace Project
