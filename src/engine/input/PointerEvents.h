#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

/// What a pointer did, in screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The movement since the last event.
    Vec2 delta{0};
    /// Steps of the wheel, positive away from the player.
    float scroll = 0;
    /// 2 for the second click of a double click.
    int clickCount = 0;
    /// Set on a pointer-up that is no release: a scroll view took the press over, or input was taken away.
    bool cancelled = false;
    /// What is under the pointer.
    Handle<SceneObject> target;
};

// An event goes to the object under the pointer, of the interface or the world, or to the nearest parent that handles
// it. Up, exit and click follow the press: they go to the object that took it.

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The held pointer has left the object that it pressed.
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    /// At the press, before it is known whether a drag follows. True keeps the press from everything else.
    virtual bool OnPotentialDrag(const PointerEvent&) { return false; }
    /// While this holds, a press within waits a moment before it is delivered, in case it turns into a drag.
    virtual bool DelaysPresses() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Something dragged was let go over this object.
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// The enabled behaviours of an active object that implement an interface.
template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const SceneObject& object) {
    std::vector<Handle<Handler>> handlers;
    for (const auto& behaviour : object.Behaviours()) {
        if (!behaviour->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(behaviour.get())) handlers.emplace_back(handler);
    }
    return handlers;
}

/// The first object with such a handler, from `start` upwards.
template <class Handler>
Handle<SceneObject> FindHandler(Handle<SceneObject> start) {
    SceneObject* object = start.Get();
    while (object && HandlersOn<Handler>(*object).empty()) object = object->Parent();
    return object;
}

/// Calls `call(handler)` for each handler on an object, if there is one.
template <class Handler, class Call>
void Send(Handle<SceneObject> object, Call call) {
    if (!object) return;
    for (const auto& handler : HandlersOn<Handler>(*object)) {
        if (handler) call(*handler);
    }
}

/// Sends to the first object with such a handler, from `start` upwards. False if there is none.
template <class Handler, class Call>
bool SendUpwards(Handle<SceneObject> start, Call call) {
    const auto object = FindHandler<Handler>(std::move(start));
    Send<Handler>(object, std::move(call));
    return static_cast<bool>(object);
}

} // namespace Engine
