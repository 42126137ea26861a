/*
 * Shows small interfaces written as JSON and compares the resulting rectangles, given as left,
 * bottom, right and top with y pointing up, with numbers worked out by hand. The first tests place
 * single rectangles by edges, sizes and anchors; the middle ones change the screen, the object's
 * position or the hierarchy afterwards. The last ones let rows, grids and columns divide up the
 * space, which makes one child's size depend on its neighbours and on the parent.
 */
#include "engine/content/Cloning.h"
#include "engine/content/Node.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Text.h"
#include "support/InterfaceTest.h"

namespace Testing {
namespace {

using namespace Engine;
using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, RectFormsPlaceAnObjectInItsParent) {
    // On a canvas of 1080 by 1920 a lone number is a margin on all sides, and a pair is a size in
    // the centre. With "left", "right", "top" and "height" the object is 1080 - 10 - 30 wide and
    // ends at 1920 - 5. The pivot does not shift a rectangle held by its edges. An anchor of
    // [0.25, 1] with y = -50 puts the centre at (270, 1870). Edges not mentioned stay at the
    // parent's.
    const std::pair<std::string, Vec4> cases[] = {
        {"20", {20, 20, 1060, 1900}},
        {"[100, 40]", {490, 940, 590, 980}},
        {R"({ "left": 10, "right": 30, "top": 5, "height": 100 })", {10, 1815, 1050, 1915}},
        {R"({ "right": 10, "bottom": 20, "size": 50, "pivot": [0.3, 0.8] })", {1020, 20, 1070, 70}},
        {R"({ "anchor": [0.25, 1], "size": 20, "y": -50 })", {260, 1860, 280, 1880}},
        {R"({ "top": 300 })", {0, 0, 1080, 1620}},
    };
    for (const auto& [rect, edges] : cases) {
        Show(R"({ "name": "It", "rect": )" + rect + "}");
        EXPECT_THAT(RectOf("It"), Spans(edges.x, edges.y, edges.z, edges.w)) << rect;
    }
    // Both edges and a width contradict each other, and a misspelt field is an error instead of
    // being ignored.
    EXPECT_THROW(Build(R"({ "rect": { "left": 0, "right": 0, "width": 5 } })"), ContentError);
    EXPECT_THROW(Build(R"({ "rect": { "widht": 5 } })"), ContentError);
}

TEST_F(LayoutTest, AnOverrideChangesOnlyWhatItMentions) {
    Define("Corner", R"({ "rect": { "left": 10, "top": 10, "size": 100 } })");
    Show(R"({ "name": "It", "use": "Corner", "rect": { "height": 40, "left": 30 } })");
    // The width of 100 and the top margin of 10 come from the template: 30 + 100 = 130 and 1920 -
    // 10 = 1910.
    EXPECT_THAT(RectOf("It"), Spans(30, 1870, 130, 1910));
}

TEST_F(LayoutTest, FollowsTheScreenAndItsSafeArea) {
    Show(R"({ "name": "Safe", "SafeArea": {}, "children": [{ "name": "It", "rect": { "top": 0, "size": 200 } }] })");
    Use<Screen>().Resize(1920, 960);
    Use<Screen>().SetSafeInsets({.top = 60});
    RunFrames();
    // At a height of 960 the canvas is drawn at half scale, so 200 units become 100 pixels. The
    // inset is in pixels and is not scaled: the top lies at 960 - 60 = 900.
    EXPECT_THAT(RectOf("It"), Spans(910, 800, 1010, 900));
}

TEST_F(LayoutTest, MovingTheObjectMovesTheRectangleOnce) {
    Show(R"({ "name": "It", "rect": { "left": 0, "bottom": 0, "size": 10 }, "at": [5, 0, 0] })");
    auto& rect = The<RectTransform>("It");
    rect.Object().SetPosition({100, 200, 0});
    rect.SetSizeDelta({20, 20});
    // Two frames, because a move that was taken over into the anchored position and then applied
    // again would show in the second.
    RunFrames(2);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(100, 200));
    // The copy must take over the moved position and the new size, and not the values from the
    // content.
    EXPECT_THAT(Instantiate(rect.Object(), canvas)->Get<RectTransform>()->WorldRect(), Spans(100, 200, 120, 220));
}

TEST_F(LayoutTest, ARectangleFindsTheNearestAboveItAsItMovesAndAsOthersComeAndGo) {
    Show(R"({ "name": "Outer", "rect": 0, "children": [{ "name": "Inner", "rect": 100 }] })");
    auto& outer = The<RectTransform>("Outer");
    auto& inner = The<RectTransform>("Inner");
    // Has no rectangle of its own, so the search has to pass through it to the one above.
    const Handle<SceneObject> between = SceneObject::Create("Between", &outer.Object());
    auto& it = *SceneObject::Create("It", between)->Add<RectTransform>();
    EXPECT_EQ(it.Parent(), &outer);

    it.Object().SetParent(&inner.Object());
    EXPECT_EQ(it.Parent(), &inner);
    it.Object().SetParent(between);
    EXPECT_EQ(it.Parent(), &outer);

    // A rectangle added in between becomes the nearest at once. Removal takes until the end of the
    // frame, so one is run before the next check.
    const Handle<RectTransform> added = between->Add<RectTransform>();
    EXPECT_EQ(it.Parent(), added.Get());
    added->Remove();
    RunFrames();
    EXPECT_EQ(it.Parent(), &outer);
    EXPECT_EQ(Instantiate(it.Object(), &inner.Object())->Get<RectTransform>()->Parent(), &inner);
}

TEST_F(LayoutTest, RowsShareWhatIsLeftAndCloseUpWhenAChildGoes) {
    Show(R"({ "rect": { "left": 0, "bottom": 0, "size": [460, 100] }, "row": { "pad": 10, "gap": 20 }, "children": [
        { "name": "Fixed", "rect": [100, 40] }, { "name": "One", "grow": 1 }, { "name": "Two", "grow": 2 },
        { "name": "Loose", "loose": true, "rect": 0 }] })");
    // Padding and two gaps leave 460 - 20 - 40 = 400. The fixed child takes 100, and the other 300
    // are split 1 to 2 into 100 and 200. The loose child ignores the row and fills the whole
    // parent.
    EXPECT_THAT(RectOf("Fixed"), Spans(10, 30, 110, 70));
    EXPECT_THAT(RectOf("One"), Spans(130, 10, 230, 90));
    EXPECT_THAT(RectOf("Two"), Spans(250, 10, 450, 90));
    EXPECT_THAT(RectOf("Loose"), Spans(0, 0, 460, 100));

    canvas->Find("One")->SetActive(false);
    // With one child and one gap fewer, 460 - 20 - 20 - 100 = 320 goes to the child that is left.
    EXPECT_THAT(RectOf("Two"), Spans(130, 10, 450, 90));
}

TEST_F(LayoutTest, AGridCentresItsLastRow) {
    Show(R"({ "name": "Grid", "rect": { "left": 0, "bottom": 0, "width": 210, "height": "fit" },
        "grid": { "columns": 2, "gap": 10, "justify": "Centre" }, "children": [
        { "rect": { "height": 30 } }, { "rect": { "height": 50 } }, { "name": "Last", "rect": { "height": 20 } }] })");
    // The columns are (210 - 10) / 2 = 100 wide. The first row is as high as its tallest cell, so
    // 50 + 10 + 20 = 80.
    EXPECT_THAT(RectOf("Grid"), Spans(0, 0, 210, 80));
    // The lone cell is centred: (210 - 100) / 2 = 55.
    EXPECT_THAT(RectOf("Last"), Spans(55, 0, 155, 20));
}

TEST_F(LayoutTest, AFittedWindowGrowsWithItsContentUntilItsListMustScroll) {
    Show(R"({ "name": "Window", "rect": { "width": 300, "top": 460, "bottom": 460, "height": "fit" }, "column": 0,
        "children": [{ "name": "Words", "text": "One" }, { "name": "List", "use": "List", "override": { "Content": {
            "children": [{ "name": "Card", "LayoutElement": { "minSize": [0, 100] } }] } } }] })");
    // One line of 48 and the card's 100. The second line set below adds another 48 and makes 196.
    EXPECT_FLOAT_EQ(RectOf("Window").Height(), 148);

    The<Text>("Words").Set("Words that need two lines");
    RunFrames();
    EXPECT_NEAR(The<RectTransform>("Window").LaidOutRect().Height(), 196, 0.1);

    The<LayoutElement>("Card").SetMinHeight(5000);
    // The margins cap the window at 1920 - 2 * 460 = 1000. The two lines of text keep their 96 and
    // the list gets the remaining 904, while its content keeps its full 5000 to scroll through.
    EXPECT_THAT(RectOf("List"), Spans(390, 460, 690, 1364));
    EXPECT_FLOAT_EQ(RectOf("Content").Height(), 5000);
}

} // namespace
} // namespace Testing
