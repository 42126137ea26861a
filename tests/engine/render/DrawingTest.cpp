/*
 * Draws real frames into an offscreen window and checks pixels, counts of triangles and draw
 * calls, and which pictures are made when. Draw() renders one frame and keeps its pixels, and
 * ExpectColourAt finds the pixel of a world point through the same camera. Tests of spread frames
 * step PictureBudget by hand, or run the engine and draw in turn. Since the statistics, the budget
 * and the renderer carry state from frame to frame, the order of the calls is part of each test.
 */
#include <fstream>

#include "engine/content/Content.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/Folders.h"

namespace {

using namespace Engine;

/// A base of its own, so that the context outlives the runtime.
struct WithContext {
    Window window{Window::Kind::Offscreen, {16, 16}};
};

// Bases are built in the order listed and destroyed in reverse, so WithContext has to stay first.
class DrawingTest : WithContext, public Testing::EngineTest {
protected:
    DrawingTest() {
        Use<Screen>().Resize(120, 160);
        // The camera looks at the origin from 100 away. A size of 10 shows 20 units on 160 pixels,
        // which makes 8 pixels a unit and 15 units across.
        camera = Build(R"({ "at": [-54.2, 64.3, -54.2], "turn": [40, 45, 0],
                            "Camera": { "size": 10, "background": "#000000" } })")
                     ->Get<Camera>();
    }

    void Draw() {
        const Gl::Target screen(Use<Screen>().Size());
        screen.Bind();
        Use<Renderer>().DrawFrame();
        frame = screen.Read();
    }

    // The picture holds rows of 4 bytes a pixel: in one 120 wide, (10, 2) starts at byte 4 * (2 *
    // 120 + 10) = 1000. The position isn't checked, so it has to lie inside.
    static Vec4 Pixel(const Picture& picture, glm::ivec2 at) {
        const std::uint8_t* bytes = &picture.pixels[std::size_t{4} * (at.y * picture.size.x + at.x)];
        return Vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.f;
    }

    void ExpectColourAt(Vec3 point, Vec3 colour) {
        const Vec3 seen = Pixel(frame, Vec2(camera->WorldToScreen(point)));
        EXPECT_LT(glm::distance(seen, colour), 0.03f) << seen.x << ' ' << seen.y << ' ' << seen.z;
    }

    /// A red flag whose lower half is clear.
    void AddFlagSvg() {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the folder is added.
        std::ofstream(folder.Path() / "flag.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="9" viewBox="0 0 40 20" data-border="1 2 3 4">
                  <rect width="40" height="10" fill="#FF0000"/></svg>)";
        Use<Content>().AddFolder(folder.Path());
    }

    Testing::TemporaryFolder folder;
    Handle<Camera> camera;
    Picture frame;
};

TEST_F(DrawingTest, SmallBigAndMirroredMeshesAreLitAndShadowedAlike) {
    Build(R"({ "shape": "box", "size": [200, 0, 200], "colour": "#808080" })");
    for (const char* pillar :
         {R"({ "shape": "cylinder", "radius": 1.5, "height": 5, "sides": 12, "colour": "#800000" })",
          R"({ "children": [ { "shape": "cylinder", "radius": 1.5, "height": 5, "sides": 96, "colour": "#800000",
                  "repeat": { "count": 8, "step": [0, 0, 0] } } ] })"}) {
        // A scale of -1 turns the faces' winding round, which must change neither the light nor
        // the shadow.
        for (const float mirror : {1.f, -1.f}) {
            const auto object = Build(pillar);
            object->SetLocalScale({mirror, 1, 1});
            Draw();
            ExpectColourAt({0, 5, 0}, {0.5f, 0, 0});
            ExpectColourAt({-3, 0, 0}, {0.5f, 0.5f, 0.5f});
            // Ground in the pillar's shadow, which falls towards +x: darker than the lit 0.5 and a
            // little blue.
            ExpectColourAt({4, 0, 1.3f}, {0.345f, 0.35f, 0.395f});
            // Takes the pillar away, so that the next round shows only its own.
            object->SetActive(false);
        }
    }
}

TEST_F(DrawingTest, WhatIsOutOfViewCastsOnlyTheShadowsThatFallIntoIt) {
    Build(R"({ "shape": "box", "size": [200, 0, 200], "colour": "#808080" })");
    constexpr auto Pillar = R"({ "shape": "cylinder", "radius": 1, "height": 25, "sides": 12, "colour": "#800000" })";
    // Beside the view and towards the sun, so that its shadow reaches into it.
    Build(Pillar)->SetPosition({-25, 0, -5});
    Draw();
    ExpectColourAt({-6, 0, 1.74f}, {0.345f, 0.35f, 0.395f});
    const int casting = Use<Renderer>().statistics.triangles;

    // This one is beyond the right edge, 30 / sqrt(2) = 21 from the middle where the view ends at
    // 7.5. Its shadow falls further away still, so it adds no triangles.
    Build(Pillar)->SetPosition({5, 0, -25});
    Draw();
    EXPECT_EQ(Use<Renderer>().statistics.triangles, casting);
}

TEST_F(DrawingTest, OnlyWhatIsInViewIsDrawnAndSmallThingsShareADrawCall) {
    Build(R"({ "children": [
        { "shape": "paving", "size": [400, 0, 400], "colour": "#808080" },
        { "name": "Door", "shape": "box", "colour": "#808080", "repeat": { "count": 300, "area": [60, 60] } } ] })");
    Draw();
    // Drawn one by one, the 300 boxes would take 300 calls.
    EXPECT_LT(Use<Renderer>().statistics.drawCalls, 10);
    EXPECT_LT(Use<Renderer>().statistics.triangles, 6000);

    bool overlaid = false;
    Use<Renderer>().Overlay.Subscribe([&](Unit) { overlaid = true; });
    // Without a camera there is no world to draw, but the overlay is still announced.
    camera->SetEnabled(false);
    Draw();
    EXPECT_EQ(Use<Renderer>().statistics.drawCalls, 0);
    EXPECT_TRUE(overlaid);
}

TEST_F(DrawingTest, SmallMeshesAreCarvedCoarselyAndSkinnedOnesAreSeenWhereTheirBonesAre) {
    const auto body = Build(R"({ "children": [ { "name": "hand" }, { "SkinnedMeshRenderer": {}, "children": [
        { "bone": "hand", "shape": "cylinder", "radius": 1, "height": 2, "sides": 32, "colour": "#800000" } ] } ] })");
    Draw();
    const int small = Use<Renderer>().statistics.triangles;
    ExpectColourAt({0, 2, 0}, {0.5f, 0, 0});
    // A picture, which may be a close-up of something small, keeps every face.
    Gl::Target picture(Use<Screen>().Size());
    Use<Renderer>().Film(*camera, picture);
    // Film adds to the counts of the frame before it, so these are taken off.
    const int filmed = Use<Renderer>().statistics.triangles - small;
    // At a tenth of the size the cylinder is ten times as large on the screen, and this time it
    // keeps all its faces.
    camera->SetOrthographicSize(1);
    Draw();
    const int close = Use<Renderer>().statistics.triangles;
    EXPECT_LT(small, close * 0.9);
    EXPECT_EQ(filmed, close);

    // A body is drawn by where its parts are, not where it stands.
    body->SetPosition({500, 0, 0});
    body->Find("hand")->SetPosition({0, 0, 0});
    Draw();
    EXPECT_EQ(Use<Renderer>().statistics.triangles, close);
    body->Find("hand")->SetPosition({500, 0, 0});
    Draw();
    EXPECT_EQ(Use<Renderer>().statistics.triangles, 0);
}

TEST_F(DrawingTest, SpritesKnowTheirSizeAndAreMadeAtAFewSizes) {
    AddFlagSvg();
    const auto flag = Load<Sprite>("flag.svg");
    EXPECT_EQ(flag->Size(), Vec2(40, 20));
    EXPECT_EQ(flag->GetBorder().right, 3);
    EXPECT_EQ(flag->TextureFor({160, 80}).Size(), glm::ivec2(160, 80));
    // Both requests share one texture: the smaller is served by the size made for the larger.
    EXPECT_EQ(&flag->TextureFor({140, 70}), &flag->TextureFor({160, 80}));

    Build(R"({ "SpriteRenderer": { "sprite": "flag.svg", "width": 8, "fill": 0.5 } })");
    Draw();
    const View view = camera->GetView();
    // The flag is 8 wide and so 4 high, and a fill of 0.5 shows its left half. Of the three points
    // only the first is both in that half and in the red upper part.
    ExpectColourAt(-2.f * view.Right() + view.Up(), {1, 0, 0});
    ExpectColourAt(2.f * view.Right() + view.Up(), {0, 0, 0});
    ExpectColourAt(-2.f * view.Right() - view.Up(), {0, 0, 0});
}

TEST_F(DrawingTest, SpreadFramesMakeANewPictureAFrameLateAndLetAnotherSizeStandIn) {
    AddFlagSvg();
    const auto flag = Load<StillSprite>("flag.svg");
    PictureBudget& budget = Use<PictureBudget>();
    budget.SetSpread(true);
    budget.BeginFrame(); // the window's first, which doesn't show the flag
    budget.BeginFrame();
    // The first request in a spread frame is only noted, and a blank of one pixel is returned.
    EXPECT_EQ(flag->TextureFor({160, 80}).Size(), glm::ivec2(1)) << "nothing to stand in";
    budget.BeginFrame();
    const Gl::Texture& made = flag->TextureFor({160, 80});
    EXPECT_EQ(made.Size(), glm::ivec2(160, 80));
    EXPECT_EQ(&flag->TextureFor({164, 82}), &made) << "a shade larger";

    budget.BeginFrame();
    EXPECT_EQ(&flag->TextureFor({640, 320}), &made);
    // Three steps leave two frames without the picture, so the request counts as new and has to
    // wait again. Below, two steps leave out just one frame, and the wait goes on to its end.
    for (int frame = 0; frame < 3; ++frame) budget.BeginFrame();
    EXPECT_EQ(&flag->TextureFor({640, 320}), &made) << "shown anew after frames without it";
    budget.BeginFrame();
    budget.BeginFrame();
    EXPECT_EQ(flag->TextureFor({640, 320}).Size(), glm::ivec2(640, 320)) << "shown every other frame";
}

TEST_F(DrawingTest, UnderAShadeTheWorldIsPaintedEveryOtherFrameAndCloseUpsAndPicturesWaitForTheOthers) {
    AddFlagSvg();
    Define("Pictures", R"({ "assets": { "CloseUp": { "type": "CameraPicture", "size": [60, 60] } } })");
    Build(R"({ "shape": "box", "size": [200, 0, 200], "colour": "#808080" })");
    const auto block = Build(R"({ "shape": "box", "size": 4, "colour": "#FF0000", "glow": true })");
    Build(R"({ "at": [500, 4, -20], "Camera": { "size": 4, "target": "CloseUp" } })");
    const auto closeUp = Load<Sprite>("CloseUp");
    const auto flag = Load<StillSprite>("flag.svg");
    Use<PictureBudget>().SetSpread(true);

    int worlds = 0, closeUps = 0;
    bool showsFlag = false;
    glm::ivec2 flagSize{0};
    // The camera of the close-up stands at x 500 and the main one at -54, so 250 tells their views
    // apart.
    Use<Renderer>().Preparing.Subscribe([&](const View& view) { ++(view.position.x > 250 ? closeUps : worlds); });
    Use<Renderer>().Overlay.Subscribe([&](Unit) {
        // Asking for the texture in each drawn frame is what keeps the close-up in demand.
        closeUp->TextureFor({60, 60});
        if (showsFlag) flagSize = flag->TextureFor({160, 80}).Size();
    });
    const auto nextFrame = [&] {
        RunFrames();
        Draw();
    };
    // The block is pure red and the ground grey, so a green below 0.1 means the block.
    const auto blockIsSeen = [&] { return Pixel(frame, Vec2(camera->WorldToScreen({0, 4, 0}))).y < 0.1f; };

    nextFrame();
    nextFrame();
    EXPECT_EQ(std::pair(worlds, closeUps), std::pair(2, 2));
    const Subscription shade = Use<Renderer>().ShadeWorld();
    // Moved after it was painted, so the picture tells whether the world is new or shown again.
    block->SetPosition({0, 0, 40});
    showsFlag = true;
    nextFrame();
    EXPECT_TRUE(blockIsSeen()) << "the world as it was painted in the frame before";
    // Under a shade the two take turns: this frame makes the close-up, the next one the world.
    EXPECT_EQ(std::pair(worlds, closeUps), std::pair(2, 3));
    nextFrame();
    EXPECT_FALSE(blockIsSeen());
    EXPECT_EQ(std::pair(worlds, closeUps), std::pair(3, 3));
    EXPECT_EQ(flagSize, glm::ivec2(1)) << "a picture waits for a frame that doesn't paint the world";
    nextFrame();
    EXPECT_EQ(std::pair(worlds, closeUps), std::pair(3, 4));
    EXPECT_EQ(flagSize, glm::ivec2(160, 80));

    // Runs a frame without drawing it, which breaks the turns.
    RunFrames();
    nextFrame();
    EXPECT_EQ(std::pair(worlds, closeUps), std::pair(4, 5)) << "after a frame that wasn't drawn, both are new";
    shade.Dispose();
    nextFrame();
    nextFrame();
    EXPECT_EQ(std::pair(worlds, closeUps), std::pair(6, 7));

    // A screen opening over the undimmed world has one frame of it shown again, and no more.
    block->SetPosition({0, 0, 0});
    nextFrame();
    block->SetPosition({0, 0, 40});
    RunFrames();
    // Has to come before the Draw it is meant for. Draw() makes a new target each time, so the
    // renderer itself must have kept the last world.
    Use<Renderer>().ShowWorldAgain();
    Draw();
    EXPECT_TRUE(blockIsSeen());
    EXPECT_EQ(worlds, 7);
    nextFrame();
    EXPECT_FALSE(blockIsSeen());
    EXPECT_EQ(worlds, 8);
}

TEST_F(DrawingTest, TheFirstFrameDrawnWaitsForItsPicturesRatherThanComeUpBlank) {
    AddFlagSvg();
    const auto flag = Load<StillSprite>("flag.svg");
    PictureBudget& budget = Use<PictureBudget>();
    budget.SetSpread(true);
    budget.BeginFrame();
    // In the first frame the picture is made at once. In the second, the size already made stands
    // in for the larger one.
    EXPECT_EQ(flag->TextureFor({160, 80}).Size(), glm::ivec2(160, 80));
    budget.BeginFrame();
    EXPECT_EQ(flag->TextureFor({320, 160}).Size(), glm::ivec2(160, 80)) << "later ones wait again";
}

TEST_F(DrawingTest, QuietSpreadFramesMakePicturesAheadAtTheirOwnSize) {
    AddFlagSvg();
    const auto flag = Load<StillSprite>("flag.svg");
    PictureBudget& budget = Use<PictureBudget>();
    budget.SetSpread(true);
    // Goes one past QuietFramesFirst, and no picture is asked for meanwhile, so these frames count
    // as quiet.
    for (int frame = 0; frame <= PictureBudget::QuietFramesFirst; ++frame) {
        budget.BeginFrame();
        budget.WarmUp(2);
    }
    budget.BeginFrame();
    // This is the first request, yet the flag is ready: 40 by 20 at the scale of 2 given to
    // WarmUp.
    EXPECT_EQ(flag->TextureFor({80, 40}).Size(), glm::ivec2(80, 40));
}

TEST_F(DrawingTest, PicturesOfModelsAndCamerasAreUprightAndCanBeMadeInTheMiddleOfAFrame) {
    Define("Pictures", R"({ "assets": {
        "Tower": { "children": [ { "shape": "box", "size": 4, "colour": "#00FF00", "glow": true },
                                 { "shape": "box", "at": [0, 4, 0], "size": 4, "colour": "#FF0000", "glow": true } ] },
        "Portrait": { "type": "ModelSprite", "model": "Tower", "size": [60, 60], "pitch": 0 },
        "CloseUp": { "type": "CameraPicture", "size": [60, 60] } } })");
    Build(R"({ "use": "Tower", "at": [500, 0, 0] })");
    Build(R"({ "at": [500, 4, -20], "Camera": { "size": 4, "target": "CloseUp" } })");
    // Around the model the picture is clear, as its corner shows.
    EXPECT_EQ(Pixel(Load<StillSprite>("Portrait")->Rasterize({60, 60}), {1, 1}), Vec4(0));

    // The sprite is first needed while the frame is being drawn, so its picture is made in the
    // middle of it.
    const auto board = Build(R"({ "SpriteRenderer": { "sprite": "Portrait", "width": 8 } })");
    Draw();
    // The tower is green below and red above, so a picture upside down would swap the two colours.
    ExpectColourAt(2.f * camera->GetView().Up(), {1, 0, 0});
    ExpectColourAt(-2.f * camera->GetView().Up(), {0, 1, 0});

    board->SetActive(false);
    // The camera at height 4 with size 4 sees y 0 to 8, just the two boxes of the tower that
    // stands at x 500.
    Build(R"({ "SpriteRenderer": { "sprite": "CloseUp", "width": 8 } })");
    Draw();
    ExpectColourAt(2.f * camera->GetView().Up(), {1, 0, 0});
    ExpectColourAt(-2.f * camera->GetView().Up(), {0, 1, 0});
}

} // namespace
