#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace Testing {

/// A canvas on which a unit is a pixel, with the game's content, and a finger to touch it with.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() {
        AddGameContent();
        Engine::Use<Engine::Screen>().Resize(1080, 1920);
    }

    /// Puts objects, given as JSON, on the canvas.
    void Show(const std::string& children) {
        canvas =
            Build(R"({ "Canvas": {}, "PointerInputModule": {}, "TouchGestures": {}, "children": [)" + children + "] }");
        RunFrames();
    }

    template <class T>
    T& The(std::string_view path) {
        return *canvas->Find(path)->Get<T>();
    }

    Engine::Rect RectOf(std::string_view path) { return The<Engine::RectTransform>(path).WorldRect(); }

    void Press(Engine::Vec2 point, int finger = 0) { Feed(&Engine::Input::Press, finger, point); }
    void Move(Engine::Vec2 point, int finger = 0) { Feed(&Engine::Input::Move, finger, point); }
    void Release(Engine::Vec2 point, int finger = 0) { Feed(&Engine::Input::Release, finger, point); }
    void Tap(Engine::Vec2 point) {
        Press(point);
        Release(point);
    }
    void Tap(std::string_view path) { Tap(RectOf(path).Centre()); }

    Engine::Handle<Engine::SceneObject> canvas;

private:
    void Feed(void (Engine::Input::*event)(int, Engine::Vec2), int finger, Engine::Vec2 point) {
        (Engine::Use<Engine::Input>().*event)(finger, point);
        RunFrames();
    }
};

/// Matches a `Rect` by its corners.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << "which is " << arg.min.x << ", " << arg.min.y << ", " << arg.max.x << ", " << arg.max.y;
    return glm::distance(Engine::Vec4(arg.min, arg.max), Engine::Vec4(left, bottom, right, top)) < 0.1f;
}

} // namespace Testing
