#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Runtime.h"

namespace Engine {

enum class Key { Back, S };

/// One thing that a finger did. The mouse is finger 0 while its button is held.
struct Touch {
    enum class Kind { Pressed, Moved, Released, Cancelled };

    Kind kind;
    int finger;
    Vec2 position;
};

struct WheelTurn {
    Vec2 position;
    /// Positive away from the player.
    float steps;
};

/// Raw input, in screen pixels from the bottom left. What is fed in takes effect at the start of the next frame.
class Input final : public Module {
public:
    Input();

    void Press(int finger, Vec2 position);
    /// Ignored for a finger that is not down.
    void Move(int finger, Vec2 position);
    void Release(int finger, Vec2 position);
    /// Lifts every finger without a click, as when the window loses focus.
    void ReleaseAll();
    void Wheel(Vec2 position, float steps);
    void PressKey(Key key);

    /// Whether a finger came down in this frame.
    bool PointerWentDown() const { return pointerWentDown; }
    bool KeyWentDown(Key key) const;
    /// Until this is disposed, keys go only to `receive`.
    Subscription InterceptKeys(std::function<void(Key)> receive);
    int TouchCount() const { return static_cast<int>(fingers.size()); }
    /// Whether anything has been pressed since the start.
    bool HasBeenUsed() const { return used; }

    Subject<Touch> Touched;
    Subject<WheelTurn> WheelTurned;

private:
    void BeginFrame();
    void Apply(const Touch& touch);

    std::vector<std::function<void()>> queue;
    std::map<int, Vec2> fingers;
    std::vector<Key> keysDown;
    Subject<Key> intercepted;
    bool pointerWentDown = false;
    bool used = false;
    Lifetime lifetime;
};

} // namespace Engine
