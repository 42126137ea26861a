#pragma once

#include "app/Register.h"
#include "app/input/InputController.h"
#include "core/TimeTest.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "presentation/Register.h"

namespace Testing {

using namespace Project;

/// The game's content and its input, on a running framework but without the start-up sequence.
class ShellTest : public TimeTest {
protected:
    ShellTest() {
        RegisterApp(Types());
        RegisterPresentation(Types());
        AddGameContent();
        input = Build(R"({ "use": "Input" })")->Get<InputController>();
    }

    /// A canvas with a button in each half: "Left", within "Panel" and with the given keys, and "Right".
    Handle<SceneObject> BuildButtons(std::string_view leftKeys = R"("active": true)") {
        const auto canvas = Build(fmt::format(R"({{ "Canvas": {{}}, "children": [
            {{ "name": "Panel", "rect": 0, "children": [
                {{ "name": "Left", "rect": {{ "left": 0, "width": 500 }}, "Button": {{}}, {} }}] }},
            {{ "name": "Right", "rect": {{ "right": 0, "width": 500 }}, "Button": {{}} }}] }})",
                                              leftKeys));
        canvas->Find("Left")->Get<Button>()->Clicked.Subscribe([this] { trace += 'L'; });
        canvas->Find("Right")->Get<Button>()->Clicked.Subscribe([this] { trace += 'R'; });
        RunFrames(2);
        return canvas;
    }

    void TapLeft() { Tap(0.25f); }
    void TapRight() { Tap(0.75f); }

    void PressBack() {
        Use<Input>().PressKey(Key::Back);
        RunFrames();
    }

    Handle<InputController> input;
    std::string trace;

private:
    void Tap(float across) {
        const Vec2 point = Vec2(Use<Screen>().Size()) * Vec2(across, 0.5f);
        Use<Input>().Press(0, point);
        RunFrames();
        Use<Input>().Release(0, point);
        RunFrames(3);
    }
};

} // namespace Testing
