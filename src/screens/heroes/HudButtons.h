#pragma once

#include "core/time/SimpleTimer.h"
#include "presentation/ui/FontInfo.h"
#include "presentation/ui/UIElement.h"
#include "screens/heroes/Forward.h"

namespace Project {

/// Sweeps a streak of light across its object every few seconds, while it is enabled.
class Shine final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Handle<RectTransform> streak;
    float distance = 0;
    float duration = 0.7f;
    float period = 5;
};

/// Lets the heroes button work once there are heroes.
class HeroesButtonActivator final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context&, TransitionMode) override;

    Handle<Button> heroesButton;
    Handle<Shine> shine;
};

/// A countdown for a narrow place: its two largest units, one above the other.
class AdventuresTimerText final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Null changes nothing.
    void SetTimer(TimerPtr value);
    /// Empties the text.
    void RemoveTimer();
    void SetTime(TimeSpan span);

private:
    void OnUpdate() override;

    Handle<Text> text;
    TextFormat lettersFormat;
    TimerPtr timer;
};

/// Lets the adventures button work once there are adventures, and shows on it what needs attention.
class AdventuresButtonActivator final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(const Context&, TransitionMode) override;
    void OnHide(TransitionMode) override { timerText->RemoveTimer(); }
    void Track(Adventure& adventure);
    void Refresh();

    Handle<Button> adventuresButton;
    Handle<Shine> shine;
    Handle<Image> adventuresPicture;
    std::shared_ptr<Sprite> noActive;
    std::shared_ptr<Sprite> inProgress;
    std::shared_ptr<Sprite> readyForClaim;
    Handle<AdventuresTimerText> timerText;
};

} // namespace Project
