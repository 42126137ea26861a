#pragma once

#include <memory>

#include "core/states/StackState.h"
#include "core/time/DateTime.h"
#include "core/time/Updatable.h"

namespace Core {

class SimpleTimer;

/// Progress that is set by hand, and only rises unless forced.
class ManualProgress final : public IProgress {
public:
    float Progress() const override { return progress; }
    void SetProgress(float value, bool force = false) {
        if (force || value > progress) progress = value;
    }

private:
    float progress = 0;
};

/// The share of a fixed total that a timer has left; 1 once it no longer runs.
class FixedTotalTimeWrapper final : public IProgress {
public:
    FixedTotalTimeWrapper(std::shared_ptr<SimpleTimer> timer, TimeSpan totalTime)
        : timer(std::move(timer)), totalTime(totalTime) {}

    float Progress() const override;

private:
    std::shared_ptr<SimpleTimer> timer;
    TimeSpan totalTime;
};

/// Moves the loading screen's bar.
class SetLoadingState final : public InstantState {
public:
    explicit SetLoadingState(float progress, bool force = false) : progress(progress), force(force) {}

    /// The one loading progress of the application.
    static const std::shared_ptr<Core::ManualProgress>& ManualProgress();

    void Enter(IStackStateMachine& machine) override;

private:
    float progress;
    bool force;
};

} // namespace Core
