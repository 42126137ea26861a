/*
 * Scrolls content by moving its anchored position, which is the single record of the offset.
 * Dragging sets the offset directly, while the wheel only stores a distance still to travel.
 * `OnLateUpdate` measures the speed during a drag and otherwise lets `Glide` spend that speed and
 * distance and pull the content back from beyond an end. It then reports a changed offset once for
 * the frame.
 */
#include "engine/ui/ScrollView.h"

#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"

namespace Engine {
namespace {

// Rates are for each second; speeds and distances are in the canvas's units.
constexpr float FrictionRate = 3;
constexpr float SpringRate = 14;
constexpr float WheelRate = 18;
constexpr float VelocityRate = 25;
constexpr float WheelStep = 160;
constexpr float RestingSpeed = 10;
/// Faster than this, a press only stops the list.
constexpr float CatchingSpeed = 400;
/// How much of a drag beyond an end the content follows.
constexpr float Give = 0.3f;

// The part of a gap closed in this time, whatever the frame rate: two steps of 1/60 second leave
// as much as one of 1/30. At rate 18, 1/60 second closes about 26%.
float Portion(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

} // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Optional("content", content);
    fields.Optional("horizontal", horizontal);
}

float ScrollView::Offset() const {
    // Scrolling right moves the content left, so an offset of 120 is an x of -120.
    return horizontal ? -content->AnchoredPosition().x : content->AnchoredPosition().y;
}

float ScrollView::MaxOffset() const {
    const float overhang = (content->Size() - Viewport().Size())[horizontal ? 0 : 1];
    // A view that fits its content may differ from it by a rounding error.
    return overhang > 0.5f ? overhang : 0;
}

void ScrollView::ScrollTo(float offset) {
    velocity = wheelDistance = 0;
    SetOffset(std::clamp(offset, 0.f, MaxOffset()));
}

bool ScrollView::OnPotentialDrag(const PointerEvent&) {
    wheelDistance = 0;
    return std::abs(std::exchange(velocity, 0)) > CatchingSpeed;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (draggingFinger || MaxOffset() == 0) return;
    draggingFinger = event.finger;
    // Measured from the press, so that movement before the drag began counts too. Pressed at 300
    // with offset 50, this is 250; a pointer at 340 then wants offset 90.
    grabbedAt = Along(event.pressPosition) - Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (draggingFinger != event.finger) return;
    const float wanted = Along(event.position) - grabbedAt;
    const float allowed = std::clamp(wanted, 0.f, MaxOffset());
    // Wanting -100 gives -30.
    SetOffset(allowed + (wanted - allowed) * Give);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (draggingFinger != event.finger) return;
    draggingFinger.reset();
    if (event.cancelled) velocity = 0;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    velocity = 0;
    // Clamps the target, not the step, so turns add up but can't pass an end. At offset 100 with
    // 40 to go, a scroll of 1 aims at -20, which becomes 0, and leaves -100.
    wheelDistance = std::clamp(Offset() + wheelDistance - event.scroll * WheelStep, 0.f, MaxOffset()) - Offset();
}

void ScrollView::OnCreated() {
    Transform().parts.scrollView = this;
    // With both pivots at the top, the content's local y is the distance scrolled.
    Transform().MovePivot({Transform().Pivot().x, 1});
}

void ScrollView::OnDisable() {
    // A finger kept here would make `OnBeginDrag` refuse later drags.
    draggingFinger.reset();
    velocity = wheelDistance = 0;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Frame::Delta();
    if (!draggingFinger) {
        Glide(seconds);
    } else if (seconds > 0) {
        // Needs last frame's `lastOffset`, so it must come before the exchange below.
        velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, Portion(VelocityRate, seconds));
    }
    if (std::exchange(lastOffset, Offset()) != Offset()) Scrolled.Emit(Offset());
}

void ScrollView::Glide(float seconds) {
    if (Offset() == 0 && velocity == 0 && wheelDistance == 0) return;

    const float wheeled = std::abs(wheelDistance) < 1 ? wheelDistance : wheelDistance * Portion(WheelRate, seconds);
    wheelDistance -= wheeled;
    float offset = Offset() + wheeled + velocity * seconds;

    const float allowed = std::clamp(offset, 0.f, MaxOffset());
    // Beyond an end the speed dies much faster, so that the spring can win.
    velocity *= 1 - Portion(offset == allowed ? FrictionRate : 2 * SpringRate, seconds);
    if (std::abs(velocity) < RestingSpeed) velocity = 0;
    // The spring only approaches the end, so the last half unit is jumped.
    offset = std::abs(offset - allowed) < 0.5f ? allowed : Lerp(offset, allowed, Portion(SpringRate, seconds));
    if (offset != Offset()) SetOffset(offset);
}

void ScrollView::SetOffset(float offset) {
    const Vec2 position = content->AnchoredPosition();
    content->SetAnchoredPosition(horizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
}

float ScrollView::Along(Vec2 point) const {
    const Vec3 local = Object().ToLocal(Vec3(point, 0));
    return horizontal ? -local.x : local.y;
}

} // namespace Engine
