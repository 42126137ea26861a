/*
 * Turns pointer events into two kinds of click stream. One passes a click on only if the pointer
 * was released near where it was pressed. The other emits at the press and then repeats from
 * `OnUpdate` until a release or a disable clears `stick`.
 */
#include "core/input/PointerTriggers.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Frame.h"

namespace Core {

void ObservablePointerClickWithinThresholdTrigger::Describe(Fields& fields) {
    fields.Optional("threshold", threshold);
}

void ObservablePointerClickWithinThresholdTrigger::OnPointerClick(const PointerEvent& event) {
    const Vec2 screen = Use<Screen>().Size();
    // A threshold of 0.02 on a 1920 by 1080 screen allows 21.6 pixels.
    const float limit = threshold * std::min(screen.x, screen.y);
    if (glm::distance(event.pressPosition, event.position) <= limit) onPointerClick.Emit(event);
}

Stream<PointerEvent> OnClickWithinThresholdAsObservable(const Handle<SceneObject>& object, float threshold) {
    if (!object) return {};
    const auto trigger = object->GetOrAdd<ObservablePointerClickWithinThresholdTrigger>();
    // An existing trigger is shared, so this changes the limit for its earlier followers too.
    if (threshold > 0) trigger->SetThreshold(threshold);
    return trigger->OnPointerClickWithinThresholdAsObservable();
}

void ObservableStickClickTrigger::Describe(Fields& fields) {
    fields.Optional("maxInterval", maxInterval);
    fields.Optional("minInterval", minInterval);
}

void ObservableStickClickTrigger::OnPointerDown(const PointerEvent&) {
    stickClicksCount = 0;
    timePassed = 0;
    stick = true;
    currentInterval = maxInterval;
    onStickClick.Emit();
}

void ObservableStickClickTrigger::OnUpdate() {
    if (!stick) return;
    timePassed += Frame::Delta();
    if (timePassed <= currentInterval) return;
    timePassed = 0;
    ++stickClicksCount;
    // With the default intervals the wait stays 0.3 after each of the first three repeats, is 0.25
    // after the fourth and settles at 0.06 from the 17th.
    currentInterval = std::max(minInterval, std::min(1.f / static_cast<float>(stickClicksCount), maxInterval));
    onStickClick.Emit();
}

} // namespace Core
