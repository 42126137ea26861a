/*
 * Tells the player that saving fails, without nagging. Every reported failure goes through Tell,
 * which updates the text and raises the banner unless it is already up or came too recently. The
 * banner goes away by its timer, by a tap, or when the failure state returns to None.
 */
#include "screens/hud/SaveFailureNotice.h"

#include "core/time/ServerTimeController.h"
#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Project {

void SaveFailureNotice::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("banner", banner);
    fields("message", message);
    fields("dismissButton", dismissButton);
    fields("diskFull", diskFull);
    fields("folderLocked", folderLocked);
    fields("unknown", unknown);
    fields.Optional("showSeconds", showSeconds);
    fields.Optional("repeatSeconds", repeatSeconds);
}

std::vector<KeyValue> SaveFailureNotice::LocalizationKeyValue() const {
    return {diskFull.LocalizationKeyValue(), folderLocked.LocalizationKeyValue(), unknown.LocalizationKeyValue()};
}

void SaveFailureNotice::OnStart() {
    dismissButton->Clicked.Subscribe([this] { Withdraw(); }).AddTo(*this);
}

void SaveFailureNotice::OnShow(const Context&, TransitionMode) {
    const SaveFailures& failures = Use<SaveFailures>();
    failures.Failed().UntilPurge(*this).Subscribe([this](SaveFailure failure) { Tell(failure); });
    failures.Failure().Changes().UntilPurge(*this).Subscribe([this](SaveFailure failure) {
        if (failure == SaveFailure::None) Withdraw();
    });
    // What failed before the game came into view, during start-up for instance, is told as soon as it does.
    if (failures.Failure().Value() != SaveFailure::None) Tell(failures.Failure().Value());
}

void SaveFailureNotice::OnHide(TransitionMode mode) {
    withdrawal.Dispose();
    banner->Hide(mode);
}

void SaveFailureNotice::Tell(SaveFailure failure) {
    // Set even while the banner is up, so a new cause replaces the old text without prolonging the
    // display.
    message->Set(Explanation(failure).Localize());
    if (banner->IsShowing()) return;
    const DateTime now = ServerTimeController::Now();
    // With the default times, a banner raised at 0 s goes at 8 s, a failure at 30 s is skipped,
    // and one at 45 s raises it again. Skipped failures don't move lastTold, so they don't
    // lengthen the wait.
    if (lastTold && (now - *lastTold).TotalSeconds() < repeatSeconds) return;
    lastTold = now;
    banner->Show();
    withdrawal.Dispose();
    withdrawal = Frame::AfterSeconds(showSeconds, [this] { banner->Hide(); }).AddTo(*this);
}

void SaveFailureNotice::Withdraw() {
    // A timer left running could close a later banner too early. lastTold stays as it is, so
    // putting the banner away doesn't shorten the wait.
    withdrawal.Dispose();
    if (banner->IsShowing()) banner->Hide();
}

const LocalizableText& SaveFailureNotice::Explanation(SaveFailure failure) const {
    switch (failure) {
        case SaveFailure::DiskFull: return diskFull;
        case SaveFailure::FolderLocked: return folderLocked;
        default: return unknown;
    }
}

} // namespace Project
