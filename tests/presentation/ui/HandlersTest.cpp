#include "engine/ui/Canvas.h"
#include "presentation/StageTest.h"
#include "presentation/ui/UIElement.h"

namespace Testing {
namespace {

class HandlersTest : public StageTest {
protected:
    Handle<UIElement> ElementWith(std::string_view handlers) {
        return Build(fmt::format(R"({{ "RectTransform": {{}}, "CanvasGroup": {{}},
                                       "SimpleElementsContainer": {{ "useElementHandlers": true }}, {} }})",
                                 handlers))
            ->Get<UIElement>();
    }
};

TEST_F(HandlersTest, AHideDropsADelayedShow) {
    const auto element = ElementWith(R"("SceneObjectShowHandler": { "delay": 0.5 })");
    element->Show();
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
    element->Show({}, TransitionMode::Next);
    ExpectNear(element->Object().LocalScale(), {0.8f, 0.8f, 1});
    RunSeconds(1);
    ExpectNear(element->Object().LocalScale(), Vec3(3));

    element->Hide();
    RunSeconds(1);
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
    EXPECT_LT(left(), 0);
    element->Show();
    EXPECT_EQ(left(), 1);
    RunSeconds(2);
    EXPECT_EQ(left(), 0);
}

TEST_F(HandlersTest, TheZoomIsRestoredOnlyAfterAShow) {
    const auto element = ElementWith(R"("RestoreZoomHideHandler": { "zoomSpeed": 100 })");
    element->Hide();
    RunSeconds(1);
    EXPECT_EQ(camera->OrthographicSize(), 30);

    element->Show();
    camera->SetOrthographicSize(20);
    element->Hide();
    RunSeconds(1);
    EXPECT_NEAR(camera->OrthographicSize(), 30, 0.01f);
}

} // namespace
} // namespace Testing
