/*
 * Tests the handlers that react when an interface element is shown or hidden. Each test builds one
 * element with the handlers under study, calls Show and Hide in different orders, and lets time
 * pass to see which delayed or animated change wins. The recurring concern is a call that arrives
 * while the opposite one is still pending or running.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "presentation/StageTest.h"
#include "presentation/ui/UIElement.h"

namespace Testing {
namespace {

class HandlersTest : public StageTest {
protected:
    Handle<UIElement> ElementWith(std::string_view handlers) {
        // Doubled braces are literal ones for fmt, and the last single pair takes the handlers.
        // They are inserted as members of the outer object, so a test can also pass further
        // components or children.
        return Build(fmt::format(R"({{ "RectTransform": {{}}, "CanvasGroup": {{}},
                                       "SimpleElementsContainer": {{ "useElementHandlers": true }}, {} }})",
                                 handlers))
            ->Get<UIElement>();
    }
};

TEST_F(HandlersTest, AHideDropsADelayedShow) {
    const auto element = ElementWith(R"("SceneObjectShowHandler": { "delay": 0.5 })");
    element->Show();
    // The show is still waiting out its 0.5 seconds when the hide comes. A full second later it
    // would have fired if it had not been dropped.
    element->Hide();
    RunSeconds(1);
    EXPECT_FALSE(element->Object().IsActiveSelf());
    element->Show();
    RunSeconds(0.6f);
    EXPECT_TRUE(element->Object().IsActiveSelf());
}

TEST_F(HandlersTest, TheLastFittingTransitionPlays) {
    const auto element = ElementWith(R"("ScaleShowHideHandler": {
        "show": [{ "to": 2 }, { "from": 0.8, "to": 3, "mode": "Next" }], "hide": [{ "to": 0, "duration": 5 }] })");
    // Both show entries fit this mode, as the first names none. The last one wins, so the scale
    // starts at 0.8 at once and ends at 3.
    element->Show({}, TransitionMode::Next);
    ExpectNear(element->Object().LocalScale(), {0.8f, 0.8f, 1});
    RunSeconds(1);
    ExpectNear(element->Object().LocalScale(), Vec3(3));

    element->Hide();
    RunSeconds(1);
    // The hide lasts 5 seconds and is still shrinking the element here. The plain show must
    // replace it, and as the "Next" entry does not fit, it ends at 2.
    element->Show();
    RunSeconds(1);
    ExpectNear(element->Object().LocalScale(), Vec3(2));
}

TEST_F(HandlersTest, ASlideComesInFromItsOwnSideEvenDuringTheWayOut) {
    const auto element = ElementWith(R"("AnchorsTransitionShowHideHandler": {
        "hideAnchors": { "anchorMin": [1, 0], "anchorMax": [2, 1] }, "showToHide": { "anchorMin": [-1, 0], "anchorMax": [0, 1] },
        "showTransition": { "enable": true }, "hideTransition": { "enable": true, "duration": 1 } })");
    const auto left = [&] { return element->Object().Get<RectTransform>()->AnchorMin().x; };
    element->Hide();
    RunSeconds(0.3f);
    // The way out leads to the left, towards -1, while the way in starts from the right at 1. A
    // show during the hide must jump to that side instead of turning back from where the element
    // is.
    EXPECT_LT(left(), 0);
    element->Show();
    EXPECT_EQ(left(), 1);
    RunSeconds(2);
    EXPECT_EQ(left(), 0);
}

TEST_F(HandlersTest, TheZoomIsRestoredOnlyAfterAShow) {
    const auto element = ElementWith(R"("RestoreZoomHideHandler": { "zoomSpeed": 100 })");
    // No show has come before, so there is no remembered zoom to restore and the camera stays at
    // 30.
    element->Hide();
    RunSeconds(1);
    EXPECT_EQ(camera->OrthographicSize(), 30);

    element->Show();
    // The size is changed after Show has noted 30; hiding then brings it back from 20, which takes
    // 0.1 seconds at this speed.
    camera->SetOrthographicSize(20);
    element->Hide();
    RunSeconds(1);
    EXPECT_NEAR(camera->OrthographicSize(), 30, 0.01f);
}

TEST_F(HandlersTest, DecorationsAndBehavioursFollowTheElement) {
    const auto element = ElementWith(R"(
        "BehavioursEnablerShowHandler": { "components": [{ "object": "Glow", "behaviour": "UiGradient" }] },
        "BehavioursDisablerHideHandler": { "components": [{ "object": "Glow", "behaviour": "UiGradient" }] },
        "UiGradientShowHandler": { "gradient": "Glow", "color2": "#000000" },
        "TweenShowHandler": { "tweenAnimations": ["In"] }, "TweenHideHandler": { "tweenAnimations": ["Out"] },
        "SceneObjectsShowHideHandler": { "sceneObjects": ["Glow"] },
        "children": [{ "name": "Glow", "panel": "white", "UiGradient": {} },
            { "name": "In", "TweenAnimation": { "kind": "Scale", "from": 0, "to": 2, "duration": 0.2, "autoPlay": false } },
            { "name": "Out", "TweenAnimation": { "kind": "Scale", "to": 3, "duration": 0.2, "autoPlay": false } }])");
    const auto gradient = element->Object().Find("Glow")->Get<UiGradient>();
    const auto scaleOf = [&](const char* name) { return element->Object().Find(name)->LocalScale().x; };
    for (int round = 0; round < 2; ++round) {
        element->Show();
        EXPECT_TRUE(gradient->IsActiveAndEnabled());
        EXPECT_EQ(gradient->Colour2(), Colour::Black());
        // The tween applies its starting scale within Show itself, so the child is not seen at its
        // old size for a frame. It ends at 2 after 0.2 seconds, and round two must begin at 0
        // again.
        EXPECT_EQ(scaleOf("In"), 0);
        RunSeconds(0.3f);
        EXPECT_EQ(scaleOf("In"), 2);

        element->Hide();
        RunSeconds(0.3f);
        // Both must be off: the gradient is disabled by one handler and its object deactivated by
        // another.
        EXPECT_FALSE(gradient->IsEnabled() || gradient->Object().IsActiveSelf());
        EXPECT_EQ(scaleOf("Out"), 3);
    }
}

TEST_F(HandlersTest, ParticlesAreOnOnlyWhileTheirPlaceOverlapsTheFrame) {
    const auto element = ElementWith(R"("Canvas": {},
        "OverlapShowHideHandler": { "particles": ["Sparks"], "rectTransform": "Row", "frame": "Frame" },
        "children": [{ "name": "Sparks" }, { "name": "Frame", "rect": { "size": 100 } }, { "name": "Row", "rect": { "size": 100 } }])");
    const auto sparks = element->Object().Find("Sparks");
    element->Show();
    // Row and frame are both 100 wide, so they overlap while their centres are less than 100
    // apart: 99 leaves a strip of 1, 101 a gap, and -50 covers half.
    for (const auto& [x, lit] : {std::pair{99.f, true}, {101.f, false}, {-50.f, true}}) {
        element->Object().Find("Row")->Get<RectTransform>()->SetAnchoredPosition({x, 0});
        RunFrames();
        EXPECT_EQ(sparks->IsActiveSelf(), lit) << x;
    }
    element->Hide();
    RunFrames();
    // The row still overlaps the frame here, so it is the hide that turns the particles off.
    EXPECT_FALSE(sparks->IsActiveSelf());
}

TEST_F(HandlersTest, ACanvasLetsPointersThroughAtOnceAndSurvivesAQuickReopening) {
    const auto element = ElementWith(
        R"("Canvas": {}, "GraphicRaycaster": {}, "CanvasShowHandler": {}, "CanvasHideHandler": { "delay": 0.5 })");
    const auto canvas = element->Object().Get<Canvas>();
    element->Hide();
    // Hiding turns off the raycaster immediately, so pointers are no longer caught, while the
    // canvas stays visible for the 0.5 seconds of the delay.
    EXPECT_FALSE(element->Object().Get<GraphicRaycaster>()->IsEnabled());
    EXPECT_TRUE(canvas->IsEnabled());
    element->Show();
    // One second outlasts the delay, so a disabling left over from the first hide would show up
    // here.
    RunSeconds(1);
    EXPECT_TRUE(canvas->IsEnabled());
    element->Hide();
    RunSeconds(1);
    EXPECT_FALSE(canvas->IsEnabled());
}

} // namespace
} // namespace Testing
