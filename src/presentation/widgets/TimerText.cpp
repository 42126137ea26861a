/*
 * Writes the time left on a timer into a text at each update. SetTimer and RemoveTimer switch
 * those updates on and off, while SetTime can also be called directly without a timer.
 */
#include "presentation/widgets/TimerText.h"

#include "app/App.h"
#include "app/localization/CommonLocalizationKeys.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"

namespace Project {

void TimerText::Describe(Fields& fields) {
    fields.Optional("text", text);
}

void TimerText::SetTimer(TimerPtr value) {
    if (!value) return;
    timer = std::move(value);
    SetEnabled(true);
    // Shows the time at once, so the text doesn't keep its old content until the next update.
    OnUpdate();
}

void TimerText::RemoveTimer() {
    SetEnabled(false);
    timer.reset();
    GetText().Set("");
}

void TimerText::SetTime(TimeSpan time, bool insertSecondSectionIfZero, bool shortFormat) {
    GetText().Set(App::CommonLocalizationKeys().TwoSectionsTime(time, insertSecondSectionIfZero, shortFormat));
}

Text& TimerText::GetText() const {
    return text ? *text : *Object().Get<Text>();
}

void TimerText::OnUpdate() {
    if (!timer) return SetEnabled(false);
    // A timer that has fallen due but not fired yet has less than no time left.
    SetTime(std::max(timer->TimeLeft(), TimeSpan()));
}

} // namespace Project
