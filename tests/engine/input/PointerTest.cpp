/*
 * Sends presses, moves, taps and wheel turns to interfaces built from JSON, and checks which
 * object hears what, and in what order. Listener writes its pointer events as words into the
 * fixture's one list, which Take hands over and empties, so that an expectation covers what
 * happened since the last one. Show comes first, since Listen and the lookups work on the canvas
 * it sets. Screen positions have y growing upwards.
 */
#include "engine/input/EventSystem.h"
#include "engine/input/TouchGestures.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/ScrollView.h"
#include "support/InterfaceTest.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

using Heard = std::vector<std::string>;

class Listener final : public Behaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerExitHandler,
                       public IPointerClickHandler {
public:
    explicit Listener(Heard& heard) : heard(heard) {}

    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEvent& event) override { heard.push_back(event.cancelled ? "cancel" : "up"); }
    void OnPointerExit(const PointerEvent&) override { heard.push_back("exit"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click " + Object().Name()); }

private:
    // A reference, so that several listeners share one list and the order between objects is kept.
    Heard& heard;
};

class OnlyWithin final : public PointerInputModule {
public:
    explicit OnlyWithin(Handle<SceneObject> allowed) : allowed(std::move(allowed)) {}
    bool Accepts(const SceneObject& object) const override { return object.IsWithin(*allowed); }

private:
    Handle<SceneObject> allowed;
};

class PointerTest : public InterfaceTest {
protected:
    static constexpr Vec2 Middle{540, 960};

    void Listen(std::string_view path) { canvas->Find(path)->Add<Listener>(heard); }
    Heard Take() { return std::exchange(heard, {}); }

    /// Ten buttons 200 high in a view 600 high; the second is in the middle.
    ScrollView& ShowList() {
        // Ten rows of 200 make 2000, of which 600 are seen, so the offset comes to rest between 0
        // and 1400.
        Show(
            R"({ "name": "List", "use": "List", "with": { "gap": 0 }, "rect": [400, 600], "override": { "Content": { "children": [
            { "name": "Row#", "rect": { "height": 200 }, "Button": {}, "repeat": { "count": 10, "step": [0, 0, 0] } }] } } })");
        for (const auto& row : canvas->Find("Content")->Children()) row->Add<Listener>(heard);
        return The<ScrollView>("List");
    }

    Heard heard;
};

TEST_F(PointerTest, APressRisesToItsHandlerAndClicksOnlyIfItEndsThere) {
    // The clay on top takes the press but has no handler, so the event rises to It, its parent.
    Show(R"({ "name": "It", "rect": [100, 100], "children": [{ "panel": "clay" }] })");
    Listen("It");
    Tap(Middle);
    EXPECT_THAT(Take(), ElementsAre("down", "up", "click It"));

    Press(Middle);
    Release({0, 0});
    EXPECT_THAT(Take(), ElementsAre("down", "exit", "up"));

    Press(Middle);
    // ReleaseAll ends the press as a cancel, so the later Release finds nothing to end and adds no
    // word.
    Use<Input>().ReleaseAll();
    Release(Middle);
    EXPECT_THAT(Take(), ElementsAre("down", "cancel"));
}

TEST_F(PointerTest, WhatCoversAButtonDecidesWhetherItIsHit) {
    // The flag says whether the tap gets through to the button. A fully transparent panel, clay@0,
    // still stops it, while an image lets it through. The last cover's panel is huge, but its mask
    // is 10 wide at the left edge, far from the middle.
    const std::pair<std::string, bool> covers[] = {
        {R"("panel": "clay")", false},
        {R"("panel": "clay@0")", false},
        {R"("image": "coin.svg")", true},
        {R"("panel": "clay", "CanvasGroup": { "blocksRaycasts": false })", true},
        {R"("panel": "clay", "Canvas": { "enabled": false })", true},
        {R"("panel": "clay", "GraphicRaycaster": { "enabled": false })", true},
        {R"("panel": "clay", "Canvas": { "overrideSorting": true, "sortingOrder": -1 })", true},
        {R"("panel": "clay", "Image": { "enabled": false }, "Button": {})", true},
        {R"("rect": { "left": 0, "width": 10 }, "Mask": {}, "children": [{ "rect": -2000, "panel": "clay" }])", true}};
    for (const auto& [cover, reaches] : covers) {
        Show(R"({ "name": "It", "rect": [100, 100], "Button": {} }, {)" + cover + "}");
        int clicks = 0;
        The<Button>("It").Clicked.Subscribe([&] { ++clicks; });
        Tap(Middle);
        EXPECT_EQ(clicks, reaches) << cover;
        EXPECT_EQ(TapTargets().size(), reaches) << cover;
        canvas->SetActive(false);
    }
}

TEST_F(PointerTest, TheWorldAndItsCanvasesLieUnderTheInterface) {
    const auto world = Build(R"({ "children": [{ "Camera": {}, "at": [0, 0, -50] },
        { "name": "Box", "BoxCollider": { "at": [0, -20, 0], "size": 40 } },
        { "name": "Sign", "Canvas": { "space": "World" }, "turn": 90, "at": [10, 0, 0], "scale": 0.1, "rect": [40, 40], "panel": "clay" }] })");
    Show(R"({ "name": "Panel", "rect": [100, 100], "panel": "clay" })");
    // The sign is 40 * 0.1 = 4 units wide, so it reaches 2 units to each side of (10, 0, 0) and
    // holds this point.
    const Vec2 sign = Camera::Main()->WorldToScreen({11, 1, 0});
    EXPECT_EQ(EventSystem::ObjectAt(Middle), canvas->Find("Panel"));
    EXPECT_EQ(EventSystem::ObjectAt(sign), world->Find("Sign"));
    EXPECT_EQ(EventSystem::ObjectAt(Middle + 200.f), world->Find("Box"));
    Camera::Main()->SetEnabled(false);
    EXPECT_FALSE(EventSystem::ObjectAt(sign));
}

TEST_F(PointerTest, AModuleKeepsEventsFromWhatItRefusesEvenInMidPress) {
    Show(R"({ "name": "Left", "rect": { "left": 0, "width": 500 }, "panel": "clay" },
            { "name": "Right", "rect": { "right": 0, "width": 500 }, "panel": "clay" })");
    Listen("Left");
    Listen("Right");
    Press({10, 10});
    // Added in mid-press, the module makes Left unacceptable: its release arrives as a cancel, and
    // the tap on it below adds nothing.
    canvas->Add<OnlyWithin>(canvas->Find("Right"));
    Release({10, 10});
    Tap("Left");
    Tap("Right");
    EXPECT_THAT(Take(), ElementsAre("down", "cancel", "down", "up", "click Right"));
}

TEST_F(PointerTest, AButtonMayDestroyItselfOrThrowInItsClick) {
    Show(R"({ "name": "It", "Button": {} })");
    The<Button>("It").Clicked.Subscribe([&] {
        canvas->Find("It")->Destroy();
        throw std::runtime_error("broken");
    });
    // The first tap destroys the button and throws, and the exception is logged under its name;
    // the second finds no button, so there is one entry.
    Tap(Middle);
    Tap(Middle);
    EXPECT_THAT(log.Take(Log::Level::Exception), ElementsAre(testing::HasSubstr("It")));
}

TEST_F(PointerTest, ScrollingNeverClicks) {
    ScrollView& list = ShowList();
    Tap(Middle);
    EXPECT_THAT(Take(), ElementsAre("down", "up", "click Row2"));

    Press(Middle);
    // A row hears down once the finger has rested on it; the flick further on moves at once and is
    // never heard.
    RunSeconds(0.3f);
    Move(Middle + Vec2(0, 50));
    RunSeconds(0.3f);
    Release(Middle + Vec2(0, 50));
    EXPECT_THAT(Take(), ElementsAre("down", "cancel"));
    EXPECT_NEAR(list.Offset(), 50, 1);
    EXPECT_NEAR(list.Content().Object().LocalPosition().y, 50, 1);

    Press(Middle);
    Move(Middle + Vec2(0, 60));
    Release(Middle + Vec2(0, 120));
    RunFrames(3);
    Tap(Middle);
    EXPECT_THAT(Take(), IsEmpty()) << "a flick presses nothing, and nor does the tap that stops it";
    // The fingers account for 50 + 120 = 170, so the rest is the list gliding on.
    EXPECT_GT(list.Offset(), 200);
}

TEST_F(PointerTest, AListComesToRestWithinItsEnds) {
    ScrollView& list = ShowList();
    Press(Middle);
    Move(Middle - Vec2(0, 200));
    EXPECT_LT(list.Offset(), 0);
    Release(Middle - Vec2(0, 200));
    RunSeconds(1.5f);
    EXPECT_EQ(list.Offset(), 0);

    Use<Input>().Wheel(Middle, -100);
    RunSeconds(1);
    // The wheel asks for far more, but the list settles at 2000 - 600 = 1400; without Row10 the
    // end is 1800 - 600 = 1200, and the list comes back to it.
    EXPECT_FLOAT_EQ(list.Offset(), 1400);

    canvas->Find("Row10")->SetActive(false);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(list.Offset(), 1200);
}

TEST_F(PointerTest, AHiddenTargetCanBeDraggedIntoView) {
    ShowList();
    ASSERT_EQ(TapTargets().size(), 10u);
    EXPECT_FALSE(TapTargets().back().point);
    // DragTowards returns nothing once the row has come into view, which ends the loop; the limit
    // of six stops a list that does not come nearer.
    for (int drags = 0; const auto drag = DragTowards(*canvas->Find("Row10")); ++drags) {
        ASSERT_LT(drags, 6);
        Press(drag->from);
        Move(drag->to);
        // Resting before the finger lifts makes this a drag and not a flick, so the list does not
        // glide on.
        RunSeconds(0.4f);
        Release(drag->to);
    }
    RunSeconds(1);
    Tap(TapTargets().back().point.value());
    EXPECT_THAT(Take(), ElementsAre("down", "up", "click Row10"));
}

TEST_F(PointerTest, ADropdownOpensAndChooses) {
    Show(
        R"({ "name": "It", "rect": [200, 100], "Dropdown": { "caption": "Caption", "list": "List", "item": "Item", "options": ["A", "B"] },
        "children": [{ "name": "Caption", "text": "" }, { "name": "List", "active": false, "rect": { "top": 100, "height": "fit" },
            "column": 0, "children": [{ "name": "Item", "active": false, "rect": { "height": 100 }, "text": "", "Button": {} }] }] })");
    Tap(Middle);
    // It ends 50 below the middle and the list hangs from there: A covers 50 to 150 below, B 150
    // to 250, so 200 is the middle of B.
    Tap(Middle - Vec2(0, 200));
    EXPECT_EQ(The<Dropdown>("It").Selected(), 1);
    EXPECT_THAT(ShownTexts(), ElementsAre(testing::Field(&ShownText::text, "B")));
}

TEST_F(PointerTest, FingersAndTheWheelMakeSwipesAndPinches) {
    Show(R"({ "rect": { "top": 0, "height": 100 }, "panel": "clay" })");
    Gestures& gestures = Use<Gestures>();
    const auto note = [&](const Stream<Gesture>& stream, const std::string& name) {
        stream.Subscribe([this, name](const Gesture& gesture) {
            heard.push_back(fmt::format("{} {}{}", name, gesture.pinchDelta, gesture.isOverUi ? " on ui" : ""));
        });
    };
    note(gestures.SwipeStarted, "start");
    note(gestures.SwipeEnded, "end");
    note(gestures.PinchedOut, "out");
    note(gestures.PinchedIn, "in");
    note(gestures.PinchEnded, "pinched");

    Tap(Middle);
    Use<Input>().Wheel({10, 1900}, -1);
    Press(Middle);
    Move({500, 960});
    Press({600, 960}, 1);
    Move({630, 960}, 1);
    // One notch of the wheel is a whole pinch of 50, over the panel at the top. Then the first
    // finger's move starts a swipe, and the second widens the gap from 100 to 130, which is 30
    // outwards.
    EXPECT_THAT(Take(), ElementsAre("in 50 on ui", "pinched 50 on ui", "start 0", "out 30"));

    canvas->Get<TouchGestures>()->SetEnabled(false);
    // Switching the gestures off has ended both the swipe and the pinch, so this move adds
    // nothing.
    Move({0, 0});
    EXPECT_THAT(Take(), ElementsAre("end 0", "pinched 30"));
}

} // namespace
} // namespace Testing
