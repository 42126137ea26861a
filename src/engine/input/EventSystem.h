#pragma once

#include <map>
#include <memory>

#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"

namespace Engine {

/// Lets pointer events through while it is enabled. With several, the one enabled last decides; with none, nothing
/// is delivered. A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class PointerInputModule : public Behaviour {
public:
    /// Whether an object may be pressed, dragged or scrolled.
    virtual bool Accepts(const SceneObject&) const { return true; }
    /// A modal one decides over all others, whichever was enabled later.
    virtual bool IsModal() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Turns raw touches into the pointer events of interface and world objects.
class EventSystem final : public Module {
public:
    EventSystem();

    /// The topmost thing at a screen point: of the interface, or else of the world.
    static Handle<SceneObject> ObjectAt(Vec2 point);
    /// How far a finger moves, in pixels, before its press is a drag.
    static float DragThreshold();

    /// Whether the current input module lets events reach an object.
    bool Accepts(const Handle<SceneObject>& object) const;

private:
    friend class PointerInputModule;
    struct Press;

    void OnTouch(const Touch& touch);
    void OnWheel(const WheelTurn& turn);
    void Begin(const Touch& touch);
    void Follow(Press& press);
    void Finish(Press& press, bool cancelled);
    void DeliverWaitingPresses();
    static void DeliverDown(Press& press);
    static void CancelPress(Press& press);

    std::vector<Handle<PointerInputModule>> modules;
    std::map<int, std::shared_ptr<Press>> presses;
    Handle<SceneObject> lastPressed;
    double lastPressTime = 0;
    int clickCount = 0;
    Lifetime lifetime;
};

} // namespace Engine
