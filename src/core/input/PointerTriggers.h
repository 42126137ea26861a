#pragma once

#include "core/Namespaces.h"
#include "engine/input/PointerEvents.h"
#include "engine/reactive/Subject.h"

namespace Core {

/// Anything whose clicks can be followed.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual Stream<> OnClick() = 0;
};

/// Tells a tap on a world object from a drag that happened to start and end on it.
class ObservablePointerClickWithinThresholdTrigger final : public Behaviour,
                                                           public IPointerClickHandler,
                                                           public IClickable {
public:
    void Describe(Fields& fields) override;
    void SetThreshold(float value) { threshold = value; }

    const Stream<PointerEvent>& OnPointerClickWithinThresholdAsObservable() const { return onPointerClick; }
    Stream<> OnClick() override { return onPointerClick.AsUnit(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDestroy() override { onPointerClick.Complete(); }

    /// The furthest that the pointer may travel, as a share of the screen's shorter side.
    float threshold = 0.02f;
    Subject<PointerEvent> onPointerClick;
};

/// The taps on an object, which gets a trigger if it has none. A threshold that isn't positive keeps the trigger's.
Stream<PointerEvent> OnClickWithinThresholdAsObservable(const Handle<SceneObject>& object, float threshold = -1);

/// Clicks at a press, and then ever faster for as long as the pointer is held.
class ObservableStickClickTrigger final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Describe(Fields& fields) override;

    const Stream<>& OnStickClickAsObservable() const { return onStickClick; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { stick = false; }

private:
    void OnUpdate() override;
    void OnDisable() override { stick = false; }
    void OnDestroy() override { onStickClick.Complete(); }

    float maxInterval = 0.3f;
    float minInterval = 0.06f;

    Subject<> onStickClick;
    float currentInterval = 0;
    float timePassed = 0;
    int stickClicksCount = 0;
    bool stick = false;
};

} // namespace Core
