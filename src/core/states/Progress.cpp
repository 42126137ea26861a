/*
 * Computes how much of a timer's span is left, and lets a state move the application's one loading
 * progress.
 */
#include "core/states/Progress.h"

#include "core/time/SimpleTimer.h"
#include "engine/base/Math.h"
#include "engine/scene/Runtime.h"

namespace Core {
namespace {

struct LoadingProgress final : Module {
    std::shared_ptr<ManualProgress> value = std::make_shared<ManualProgress>();
};

} // namespace

float FixedTotalTimeWrapper::Progress() const {
    if (!timer->IsActive()) return 1;
    // Keeps the division below from meeting a zero total.
    if (totalTime <= TimeSpan()) return 0;
    // With 3 of 12 seconds left this gives 0.25, so the value falls as time passes.
    return Clamp01(static_cast<float>(timer->TimeLeft().TotalSeconds() / totalTime.TotalSeconds()));
}

const std::shared_ptr<ManualProgress>& SetLoadingState::ManualProgress() {
    return Use<LoadingProgress>().value;
}

void SetLoadingState::Enter(IStackStateMachine& machine) {
    ManualProgress()->SetProgress(progress, force);
    machine.StateCompleted(*this);
}

} // namespace Core
