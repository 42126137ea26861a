#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Moves its content by drag, inertia and wheel within its own rectangle, which a `Mask` should clip.
/// The content hangs from the top left: its anchored y is how far the view has scrolled down.
class ScrollView final : public UiBehaviour, public IDragHandler, public IScrollHandler {
public:
    void Describe(Fields& fields) override;

    RectTransform& Content() const { return *content; }
    RectTransform& Viewport() const { return Transform(); }
    bool IsHorizontal() const { return horizontal; }
    void SetContent(Handle<RectTransform> value) { content = std::move(value); }

    /// The distance from the start, and the most that it can rest at.
    float Offset() const;
    float MaxOffset() const;
    /// Jumps there and stops.
    void ScrollTo(float offset);

    bool OnPotentialDrag(const PointerEvent& event) override;
    bool DelaysPresses() const override { return MaxOffset() > 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// The offset, in each frame in which it changed.
    Subject<float> Scrolled;

private:
    void OnCreated() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Glide(float seconds);
    void SetOffset(float offset);
    /// A screen point's place along the way that the offset grows.
    float Along(Vec2 point) const;

    Handle<RectTransform> content;
    bool horizontal = false;

    std::optional<int> draggingFinger;
    float grabbedAt = 0;
    float velocity = 0;
    float wheelDistance = 0;
    float lastOffset = 0;
};

} // namespace Engine
