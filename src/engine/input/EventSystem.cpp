/*
 * Turns touches and wheel turns into calls on the handlers of interface and world objects. A
 * finger has an entry in `presses` from an accepted touch until its release: the start picks the
 * receivers, movement may become a drag or an exit, and the end sends up, click, drop and end of
 * drag. A drag handler can have the pointer-down held back, and then a check in each frame's input
 * phase, or an early release, delivers it. The enabled input modules decide which objects are
 * reached.
 */
#include "engine/input/EventSystem.h"

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Interface.h"

namespace Engine {
namespace {

constexpr double DoubleClickSeconds = 0.3;
constexpr double PressDelaySeconds = 0.15;
// A share of the screen's height: at 1920 pixels a drag starts beyond 24.
constexpr float DragThresholdOfHeight = 0.0125f;

/// A handler that throws must not leave the press half finished.
template <class Handler>
void Deliver(const Handle<SceneObject>& object, void (Handler::*handle)(const PointerEvent&),
             const PointerEvent& event) {
    // A throw skips the object's remaining handlers for this event, but the caller carries on with
    // its next step.
    try {
        Send<Handler>(object, [&](Handler& handler) { (handler.*handle)(event); });
    } catch (...) {
        Log::CurrentException(object ? object->Path() : "pointer event");
    }
}

} // namespace

struct EventSystem::Press {
    PointerEvent event;
    // Null once the press is cancelled or a drag handler has claimed it. Delivering to null does
    // nothing, so later steps need no check of their own.
    Handle<SceneObject> pressed;
    Handle<SceneObject> clickable;
    Handle<SceneObject> draggable;
    /// Set while the pointer-down is held back.
    std::optional<double> downAt;
    // Starts true because a press begins on its object. Only the change to false matters.
    bool inside = true;
    bool dragging = false;
};

void PointerInputModule::OnEnable() {
    Use<EventSystem>().modules.emplace_back(this);
}

void PointerInputModule::OnDisable() {
    if (auto* system = Runtime::Find<EventSystem>()) std::erase(system->modules, this);
}

EventSystem::EventSystem() {
    Use<Input>().Touched.Subscribe([this](const Touch& touch) { OnTouch(touch); }).AddTo(lifetime);
    Use<Input>().WheelTurned.Subscribe([this](const WheelTurn& turn) { OnWheel(turn); }).AddTo(lifetime);
    Frame::Every(Phase::Input).Subscribe([this] { DeliverWaitingPresses(); }).AddTo(lifetime);
}

Handle<SceneObject> EventSystem::ObjectAt(Vec2 point) {
    // The interface hides the world: the camera's ray is tried only where no interface object is
    // hit.
    if (auto object = Use<Interface>().ObjectAt(point)) return object;
    const auto camera = Camera::Main();
    if (!camera || !camera->IsActiveAndEnabled()) return {};
    const auto collider = Pick(camera->ScreenPointToRay(point));
    return collider ? &collider->Object() : nullptr;
}

float EventSystem::DragThreshold() {
    return Use<Screen>().Size().y * DragThresholdOfHeight;
}

bool EventSystem::Accepts(const Handle<SceneObject>& object) const {
    if (!object || modules.empty()) return false;
    // Searched from the back, so the modal module enabled last wins. With a modal A and then a
    // plain B, A decides; without A, B does.
    const auto modal = std::find_if(modules.rbegin(), modules.rend(), [](const auto& each) { return each->IsModal(); });
    return (modal == modules.rend() ? modules.back() : *modal)->Accepts(*object);
}

void EventSystem::OnTouch(const Touch& touch) {
    if (touch.kind == Touch::Kind::Pressed) return Begin(touch);

    const auto found = presses.find(touch.finger);
    if (found == presses.end()) return;
    // A copy of the pointer, which keeps the press alive through the handlers and the erase below.
    const auto press = found->second;
    // New position minus old: from (10, 10) to (13, 10) gives (3, 0).
    press->event.delta = touch.position - std::exchange(press->event.position, touch.position);
    press->event.target = ObjectAt(touch.position);
    if (touch.kind == Touch::Kind::Moved) return Follow(*press);

    // Removed before the last events go out, so the finger no longer has a press while those
    // handlers run.
    presses.erase(found);
    Finish(*press, touch.kind == Touch::Kind::Cancelled);
}

void EventSystem::OnWheel(const WheelTurn& turn) {
    PointerEvent event;
    event.position = turn.position;
    event.scroll = turn.steps;
    event.target = ObjectAt(turn.position);
    if (Accepts(event.target)) Deliver(FindHandler<IScrollHandler>(event.target), &IScrollHandler::OnScroll, event);
}

void EventSystem::Begin(const Touch& touch) {
    const auto target = ObjectAt(touch.position);
    if (!Accepts(target)) return;

    Press& press = *(presses[touch.finger] = std::make_shared<Press>());
    press.clickable = FindHandler<IPointerClickHandler>(target);
    press.pressed = FindHandler<IPointerDownHandler>(target);
    // An object that handles only clicks still counts as pressed, which the exit and double-click
    // logic relies on.
    if (!press.pressed) press.pressed = press.clickable;
    // The drag handler may sit on a parent of the target, so the module is asked about it
    // separately.
    if (const auto draggable = FindHandler<IDragHandler>(target); Accepts(draggable)) press.draggable = draggable;

    // Each press is compared with the one before it, so presses of one object at 0, 0.2 and 0.4
    // seconds count 1, 2 and 3.
    const bool again = press.pressed == lastPressed && Frame::Time() - lastPressTime < DoubleClickSeconds;
    clickCount = again ? clickCount + 1 : 1;
    lastPressed = press.pressed;
    lastPressTime = Frame::Time();

    press.event.finger = touch.finger;
    press.event.position = press.event.pressPosition = touch.position;
    press.event.clickCount = clickCount;
    press.event.target = target;

    Send<IDragHandler>(press.draggable, [&](IDragHandler& handler) {
        // The handler claims the press: the object gets no down, up or click, while the drag can
        // still follow.
        if (handler.OnPotentialDrag(press.event)) press.pressed = press.clickable = nullptr;
        if (handler.DelaysPresses()) press.downAt = Frame::Time() + PressDelaySeconds;
    });
    if (!press.downAt) DeliverDown(press);
}

void EventSystem::Follow(Press& press) {
    const PointerEvent& event = press.event;
    if (!press.dragging && Accepts(press.draggable) &&
        glm::distance(event.position, event.pressPosition) > DragThreshold()) {
        press.dragging = true;
        // A button inside a scroll view loses its press when the view starts to drag. An object
        // that handles both keeps it, and can still be clicked at the end.
        if (press.pressed != press.draggable) CancelPress(press);
        Deliver(press.draggable, &IDragHandler::OnBeginDrag, event);
    }
    if (press.dragging && Accepts(press.draggable)) Deliver(press.draggable, &IDragHandler::OnDrag, event);

    const bool inside = press.pressed && event.target && event.target->IsWithin(*press.pressed);
    // Goes on only at the step from inside to outside. Coming back sends nothing, but lets a later
    // exit be sent again.
    if (!std::exchange(press.inside, inside) || inside) return;
    // The object has not heard of the press yet, so it is dropped silently instead of sending an
    // exit.
    if (press.downAt) return CancelPress(press);
    if (Accepts(press.pressed)) Deliver(press.pressed, &IPointerExitHandler::OnPointerExit, event);
}

void EventSystem::Finish(Press& press, bool cancelled) {
    if (cancelled || !Accepts(press.pressed)) CancelPress(press);
    // A tap shorter than the delay gets its pointer-down here, just ahead of the pointer-up. A
    // cancelled press has no `downAt` left.
    if (press.downAt) DeliverDown(press);

    // Decided first: the pointer-up may well move or hide what was pressed.
    const bool clicks = FindHandler<IPointerClickHandler>(press.event.target) == press.clickable;
    Deliver(press.pressed, &IPointerUpHandler::OnPointerUp, press.event);
    if (clicks) Deliver(press.clickable, &IPointerClickHandler::OnPointerClick, press.event);

    if (!press.dragging) return;
    if (!cancelled && Accepts(press.event.target)) {
        Deliver(FindHandler<IDropHandler>(press.event.target), &IDropHandler::OnDrop, press.event);
    }
    // Set after up, click and drop have gone out, so of these events only the end of the drag
    // carries it.
    press.event.cancelled = cancelled || !Accepts(press.draggable);
    Deliver(press.draggable, &IDragHandler::OnEndDrag, press.event);
}

void EventSystem::DeliverWaitingPresses() {
    for (const auto& [finger, press] : presses) {
        if (!press->downAt || Frame::Time() < *press->downAt) continue;
        // The module in charge may have changed during the wait, so acceptance is checked again.
        Accepts(press->pressed) ? DeliverDown(*press) : CancelPress(*press);
    }
}

void EventSystem::DeliverDown(Press& press) {
    // Cleared first, so that the down is delivered once.
    press.downAt.reset();
    Deliver(press.pressed, &IPointerDownHandler::OnPointerDown, press.event);
}

void EventSystem::CancelPress(Press& press) {
    // Emptied before the handler runs, so that neither a second cancel nor `Finish` sends another
    // pointer-up.
    const auto pressed = std::exchange(press.pressed, nullptr);
    press.clickable = nullptr;
    // A down that was never delivered gets no up either.
    if (std::exchange(press.downAt, std::nullopt)) return;

    // A copy, because the press's own event goes on to serve the drag and must not stay marked as
    // cancelled.
    PointerEvent event = press.event;
    event.cancelled = true;
    Deliver(pressed, &IPointerUpHandler::OnPointerUp, event);
}

} // namespace Engine
