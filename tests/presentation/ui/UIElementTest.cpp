/*
 * Checks when an element calls its own OnShow and OnHide, when it runs its show and hide handlers,
 * and in which order a root and its children do so. The test types write each call through Note
 * into Trace, a module shared by the whole runtime, and Calls hands the list over and empties it.
 * Each expectation therefore covers what happened since the last one, in exact order.
 */
#include "presentation/ui/ElementHandlers.h"
#include "presentation/ui/UiElementsRoot.h"
#include "support/EngineTest.h"

#include "engine/content/Types.h"

namespace Testing {
namespace {

using namespace Project;
using testing::ElementsAre;
using testing::IsEmpty;

struct Trace : Module {
    std::vector<std::string> calls;
};

void Note(std::string call) {
    Use<Trace>().calls.push_back(std::move(call));
}

std::vector<std::string> Calls() {
    return std::exchange(Use<Trace>().calls, {});
}

struct NumberPanel : TypedUIElement<int> {
    void OnShow(const int& number) override { Note(fmt::format("show {}", number)); }
    void OnHide(TransitionMode) override { Note("hide"); }
};
struct Frame : UiElementsRoot {
    void ShowSelf(const Context&, TransitionMode) override { Note("show frame"); }
    void HideSelf(TransitionMode) override { Note("hide frame"); }
};
struct In : ElementShowHandler {
    void OnShow(UIElement&, TransitionMode) override { Note("in"); }
};
struct Out : ElementHideHandler {
    void OnHide(UIElement&, TransitionMode) override { Note("out"); }
};

class UIElementTest : public EngineTest {
protected:
    UIElementTest() {
        Types().Add<NumberPanel, Frame, In, Out>();
        // The panel stands on one object with both handlers. "In" is limited to the OpenOrClose
        // mode, which the first test relies on.
        Define("Panel",
               R"({ "NumberPanel": { "useElementHandlers": true }, "In": { "mode": "OpenOrClose" }, "Out": {} })");
        panel = Build(R"({ "use": "Panel" })")->Get<UIElement>();
    }

    Handle<UIElement> panel;
};

TEST_F(UIElementTest, RunsHandlersOnlyWhenItsStateChanges) {
    panel->Hide();
    panel->Hide();
    // A new panel counts as neither shown nor hidden, so the first Hide runs "out". The second
    // changes nothing and reaches OnHide alone.
    EXPECT_THAT(Calls(), ElementsAre("out", "hide", "hide"));
    panel->Show(1);
    panel->Show(2);
    panel->Hide();
    EXPECT_THAT(Calls(), ElementsAre("show 1", "in", "show 2", "out", "hide"));

    // The panel was hidden, yet "in" stays silent because its mode excludes Next. The state
    // changes all the same.
    panel->Show(3, TransitionMode::Next);
    EXPECT_THAT(Calls(), ElementsAre("show 3"));
    EXPECT_TRUE(panel->IsShowing());
}

TEST_F(UIElementTest, SubscriptionsLastUntilTheNextAcceptedShowAHideOrDestruction) {
    Subject<> changes;
    const auto follow = [&] { return changes.UntilPurge(*panel).Subscribe([] {}); };

    auto subscription = follow();
    // Data of the wrong type, or none, is refused: OnShow is not called and the subscription
    // survives.
    panel->Show(std::string("not a number"));
    panel->Show();
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_TRUE(subscription.IsActive());
    panel->Show(1);
    EXPECT_FALSE(subscription.IsActive());

    subscription = follow();
    panel->Hide();
    EXPECT_FALSE(subscription.IsActive());

    subscription = follow();
    panel->Object().Destroy();
    RunFrames();
    EXPECT_FALSE(subscription.IsActive());
}

TEST_F(UIElementTest, ARootShowsBeforeItsChildrenAndHidesAfterThem) {
    const auto root =
        Build(R"({ "Frame": { "uiElements": "." }, "children": [{ "use": "Panel" }] })")->Get<UIElement>();
    root->Show(7);
    root->Hide();
    EXPECT_THAT(Calls(), ElementsAre("show frame", "show 7", "in", "out", "hide", "hide frame"));
}

} // namespace
} // namespace Testing
