/*
 * Draws small interfaces described in JSON into a render target of the screen's size and checks
 * single pixels of the result. A test calls Show, then Draw, which leaves the frame in `picture`;
 * RedAt reads that picture, so it answers for the latest Draw only.
 */
#include "engine/platform/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/InterfaceTest.h"

namespace Testing {
namespace {

using namespace Engine;

/// A base of the fixture, so that it outlives the runtime.
struct WithWindow {
    Window window{Window::Kind::Offscreen, {16, 16}};
};

class PaintingTest : WithWindow, public InterfaceTest {
protected:
    void Draw() {
        const Gl::Target target(glm::ivec2(Use<Screen>().Size()));
        target.Bind();
        Use<Renderer>().DrawFrame();
        picture = target.Read();
    }

    // Four bytes a pixel, red first, with rows counted from the bottom: in a picture 1080 wide,
    // (50, 2) is byte (2 * 1080 + 50) * 4 = 8840.
    int RedAt(int x, int y) const { return picture.pixels[(y * picture.size.x + x) * 4]; }

    Picture picture;
};

TEST_F(PaintingTest, MasksFillsGroupsAndSortingShapeWhatIsDrawn) {
    Show(R"(
        { "rect": { "left": 0, "bottom": 0, "size": 100 }, "panel": "#400000", "Canvas": { "overrideSorting": true, "sortingOrder": 1 } },
        { "rect": { "left": 0, "bottom": 0, "size": 200 }, "Mask": {}, "CanvasGroup": { "alpha": 0.5 },
          "children": [{ "rect": -100, "panel": "white" }] },
        { "rect": [200, 200], "panel": "white", "round": 100, "Image": { "fillMethod": "Radial", "fillAmount": 0.625 } })");
    Draw();
    // The dark panel is listed first but has the higher sorting order, so it covers the
    // half-transparent white.
    EXPECT_EQ(RedAt(50, 50), 0x40);
    EXPECT_NEAR(RedAt(150, 150), 128, 2);
    EXPECT_EQ(RedAt(250, 150), 0);

    // Seen from a centre at (540, 960), these two points lie 45 and 198 degrees clockwise from the
    // top, within 0.625 * 360 = 225. The next lies at 252.
    EXPECT_EQ(RedAt(590, 1010), 255);
    EXPECT_EQ(RedAt(520, 900), 255);
    EXPECT_EQ(RedAt(480, 940), 0) << "beyond the fill";
    EXPECT_EQ(RedAt(635, 1055), 0) << "beyond the round edge";
}

TEST_F(PaintingTest, AShadowFallsAroundAPanelAndNeverThroughIt) {
    Show(R"(
        { "rect": { "left": 0, "bottom": 0, "size": 400 }, "panel": "white" },
        { "rect": { "left": 100, "bottom": 100, "size": 200 }, "panel": "#400000", "round": 30,
          "Image": { "lip": 10, "shadow": 20 } })");
    Draw();
    // The panel spans 100 to 300, so these are its middle and points close to both edges. Any
    // shadow drawn over it would change the exact 0x40.
    for (const int y : {115, 200, 295}) EXPECT_EQ(RedAt(200, y), 0x40) << y;
    EXPECT_LT(RedAt(200, 95), 230) << "under the lip";
    EXPECT_EQ(RedAt(200, 40), 255) << "beyond the shadow";
}

TEST_F(PaintingTest, PanelsAndTextsShareOneCallAndSurviveAFullAtlas) {
    Show(R"({ "column": 10, "children": [{ "panel": "clay", "round": 20, "rect": { "height": 80 },
        "children": [{ "style": "outlined", "text": "Лавры and laurels" }], "repeat": { "count": 12, "step": [0, 0, 0] } }] })");
    Draw();
    EXPECT_EQ(Use<Renderer>().statistics.drawCalls, 1);

    // A copy, because the next Draw overwrites `picture`.
    const Picture before = picture;
    GlyphAtlas& atlas = Use<GlyphAtlas>();
    const auto glyph = Load<Font>("LatoBlack")->Find('W');
    // Each step asks for a slightly different variant of the glyph, to fill the atlas until its
    // version changes.
    for (int version = atlas.Version(), step = 0; atlas.Version() == version; ++step)
        atlas.Find(glyph, 280, step * 1e-4f);
    Draw();
    EXPECT_TRUE(std::ranges::equal(picture.pixels, before.pixels, [](int a, int b) { return std::abs(a - b) <= 3; }));
}

} // namespace
} // namespace Testing
