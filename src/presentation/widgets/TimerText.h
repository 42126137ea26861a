#pragma once

#include "core/time/SimpleTimer.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Text;
}

namespace Project {

/// Counts down a timer in a text.
class TimerText final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Null changes nothing.
    void SetTimer(TimerPtr value);
    /// Empties the text.
    void RemoveTimer();
    void SetTime(TimeSpan time, bool insertSecondSectionIfZero = true, bool shortFormat = true);
    /// That of its own object, unless content names another.
    Text& GetText() const;

private:
    void OnUpdate() override;

    Handle<Text> text;
    TimerPtr timer;
};

} // namespace Project
