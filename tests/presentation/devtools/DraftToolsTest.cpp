/*
 * Tries out small development helpers: a frame counter, a path mover, two logging tools and a
 * component that shares bones between skinned meshes. Each test builds its helper from a short
 * description, triggers it by time, a key or a direct call, and reads the visible result.
 */
#include "presentation/devtools/DraftTools.h"

#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "presentation/StageTest.h"

namespace Testing {
namespace {

using DraftToolsTest = StageTest;

TEST_F(DraftToolsTest, TheFrameRateIsShownOnceEnoughFramesHavePassed) {
    const auto text = Build(R"({ "Text": {}, "DraftFpsCounter": { "framesBuffer": 10 } })")->Get<Text>();
    // With a buffer of 10 the text stays empty through frame 9. The tenth fills it, and frames of
    // 0.02 seconds give 50.00.
    RunFrames(9);
    EXPECT_EQ(text->Value(), "");
    RunFrames();
    EXPECT_EQ(text->Value(), "50.00");
}

TEST_F(DraftToolsTest, AKeySendsTheTargetAlongTheJoinedPaths) {
    // The gap from 5 to 10 between the two paths is travelled too, making 20 units in all. At
    // speed 10 the target is at 10 after one second and at the end after two; the second key press
    // starts it over from the beginning.
    const auto mover = Build(R"({ "DraftPathMove": { "target": ".", "speed": 10,
        "paths": [[[0, 0, 0], [5, 0, 0]], [[10, 0, 0], [20, 0, 0]]] } })");
    RunSeconds(1);
    for (int round = 0; round < 2; ++round) {
        Use<Input>().PressKey(Key::S);
        RunSeconds(1);
        ExpectNear(mover->Position(), {10, 0, 0}, 0.3f);
        RunSeconds(2);
        ExpectNear(mover->Position(), {20, 0, 0});
    }
}

TEST_F(DraftToolsTest, NumbersAndLightAreLogged) {
    const auto tools = Build(R"({ "DraftStringTest": { "number": 0.5 }, "LightDirection": {} })");
    // Earlier messages are taken out first, so the comparison sees only what the two tools write.
    log.Take(Log::Level::Info);
    tools->Get<DraftStringTest>()->ToStringIt();
    tools->Get<LightDirection>()->PrintLightDirection();
    EXPECT_THAT(log.Take(Log::Level::Info),
                testing::ElementsAre("0.5 Current Culture", "0.5 Invariant Culture", "0.50 0.00", ".5 #.##",
                                     "0.50 0.00 Invariant Culture", "0, 0, -1"));
}

TEST_F(DraftToolsTest, AWornItemTakesTheBonesOfTheBodyAboveIt) {
    const auto body = Build(R"({ "SkinnedMeshRenderer": {}, "children": [
        { "name": "head" }, { "shape": "box", "colour": "white", "bone": "head" },
        { "name": "Helmet", "SkinnedMeshRenderer": {}, "DraftEquipItem": {},
          "children": [{ "name": "head" }, { "shape": "box", "colour": "white", "bone": "head" }] }] })");
    // The helmet has a head bone of its own, so equal lists show that it was rebound to the body's
    // bones.
    EXPECT_EQ(body->Find("Helmet")->Get<SkinnedMeshRenderer>()->Bones(), body->Get<SkinnedMeshRenderer>()->Bones());
}

} // namespace
} // namespace Testing
