/*
 * Drives the heroes and adventures buttons of the HUD. Each activator follows its mechanic's
 * `Enabled` stream and switches the button and its `Shine` together. The adventures button also
 * tracks the status of each adventure, and from these `Refresh` picks a picture and starts or
 * clears the countdown. `Shine` and `AdventuresTimerText` do their work in `OnUpdate` and also
 * call it directly, so that they are right at once.
 */
#include "screens/heroes/HudButtons.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/Game.h"
#include "app/localization/CommonLocalizationKeys.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "visitors/adventures/Adventure.h"
#include "visitors/adventures/AdventuresMechanic.h"
#include "visitors/heroes/HeroesMechanic.h"

namespace Project {

void Shine::Describe(Fields& fields) {
    fields("streak", streak);
    fields("distance", distance);
    fields.Optional("duration", duration);
    fields.Optional("period", period);
}

void Shine::OnEnable() {
    OnUpdate();
}

// Without this a streak caught halfway would stay on the button, since updates stop with the
// component.
void Shine::OnDisable() {
    streak->Object().SetActive(false);
}

void Shine::OnUpdate() {
    // Progress is the time within the current period, measured in sweeps. With a period of 5 and a
    // duration of 0.7, time 5.35 leaves 0.35, which gives 0.5 and puts the streak at the centre.
    // From 0.7 on, progress is 1 or more and the streak stays hidden until the next period. The
    // duration must be above zero, and below the period for there to be a pause.
    const float progress = static_cast<float>(std::fmod(Frame::Time(), period)) / duration;
    streak->Object().SetActive(progress < 1);
    if (progress < 1) streak->SetAnchoredPosition({(progress - 0.5f) * distance, 0});
}

void HeroesButtonActivator::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("heroesButton", heroesButton);
    fields("shine", shine);
}

void HeroesButtonActivator::OnShow(const Context&, TransitionMode) {
    Game::HeroesMechanic().Enabled().UntilPurge(*this).Subscribe([this](bool enabled) {
        heroesButton->SetInteractable(enabled);
        shine->SetEnabled(enabled);
    });
}

void AdventuresTimerText::Describe(Fields& fields) {
    fields("text", text);
    fields.Optional("lettersFormat", lettersFormat);
}

void AdventuresTimerText::SetTimer(TimerPtr value) {
    if (!value) return;
    timer = std::move(value);
    // Needed because `RemoveTimer` disables the component, and so does an update without a timer.
    SetEnabled(true);
    OnUpdate();
}

void AdventuresTimerText::RemoveTimer() {
    SetEnabled(false);
    timer.reset();
    text->Set("");
}

// Writes the largest unit that is not zero and the next one below it, or seconds alone under a
// minute. Minutes and seconds on the second line are padded to two digits, so 1 hour and 5 minutes
// reads 1 over 05, each with its unit. Hours under days are not padded.
void AdventuresTimerText::SetTime(TimeSpan span) {
    const CommonLocalizationKeys& words = App::CommonLocalizationKeys();
    const auto line = [this](int number, const std::string& unit, int digits = 1) {
        return fmt::format("{:0{}}{}", number, digits, lettersFormat.Format(unit));
    };
    if (span.Days() > 0) {
        text->Set(line(span.Days(), words.DaysShort()) + "\n" + line(span.Hours(), words.HoursShort()));
    } else if (span.Hours() > 0) {
        text->Set(line(span.Hours(), words.HoursShort()) + "\n" + line(span.Minutes(), words.MinutesShort(), 2));
    } else if (span.Minutes() > 0) {
        text->Set(line(span.Minutes(), words.MinutesShort()) + "\n" + line(span.Seconds(), words.SecondsShort(), 2));
    } else {
        text->Set(line(span.Seconds(), words.SecondsShort()));
    }
}

void AdventuresTimerText::OnUpdate() {
    if (!timer) return SetEnabled(false);
    // Time left below zero is shown as zero.
    SetTime(std::max(timer->TimeLeft(), TimeSpan()));
}

void AdventuresButtonActivator::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("adventuresButton", adventuresButton);
    fields("shine", shine);
    fields("adventuresPicture", adventuresPicture);
    fields("noActive", noActive);
    fields("inProgress", inProgress);
    fields("readyForClaim", readyForClaim);
    fields("timerText", timerText);
}

void AdventuresButtonActivator::OnShow(const Context&, TransitionMode) {
    AdventuresMechanic& mechanic = Game::AdventuresMechanic();
    mechanic.Enabled().UntilPurge(*this).Subscribe([this](bool enabled) {
        adventuresButton->SetInteractable(enabled);
        shine->SetEnabled(enabled);
    });
    // The look may be left over from another game, in which there were adventures.
    Refresh();
    // Adventures that exist already are tracked here, and those that come later through `Added`.
    for (const auto& adventure : mechanic.Adventures) Track(*adventure);
    mechanic.Adventures.Added.UntilPurge(*this).Subscribe([this](const AdventurePtr& adventure) { Track(*adventure); });
}

void AdventuresButtonActivator::Track(Adventure& adventure) {
    // The callback ignores which adventure changed, because the look depends on all of them
    // together.
    adventure.Status().UntilPurge(*this).Subscribe([this] { Refresh(); });
}

void AdventuresButtonActivator::Refresh() {
    const AdventuresMechanic& mechanic = Game::AdventuresMechanic();
    const bool anyReady = mechanic.IsAnyReadyForClaim();
    // A reward to claim outranks a countdown: with one adventure ready and another running, the
    // button shows `readyForClaim` and no timer. With neither, it shows `noActive`.
    if (const auto earliest = mechanic.EarliestInProgress(); earliest && !anyReady) {
        adventuresPicture->SetSprite(inProgress);
        timerText->SetTimer(earliest->State().progressTimer);
    } else {
        adventuresPicture->SetSprite(anyReady ? readyForClaim : noActive);
        timerText->RemoveTimer();
    }
}

} // namespace Project
