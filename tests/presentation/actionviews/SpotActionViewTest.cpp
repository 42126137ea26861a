/*
 * Checks the life of a guest who exercises at a training spot, both when an action view loads the
 * guest and when a scene places one there directly. The fixture registers the world and visitor
 * types, initializes the assets and defines the spot before it builds the view that names it. The
 * tests then start, stop and unload the view, and count animators and items in the scene to detect
 * duplicates or leftovers.
 */
#include "engine/animation/Animator.h"
#include "presentation/StageTest.h"
#include "presentation/actionviews/ActionViewBehaviour.h"
#include "visitors/Register.h"
#include "visitors/equipment/Item.h"
#include "world/Register.h"

namespace Testing {
namespace {

class SpotActionViewTest : public StageTest {
protected:
    SpotActionViewTest() {
        RegisterWorld(Types());
        RegisterVisitors(Types());
        Build(R"({ "use": "AssetSystem" })")->Get<AssetSystem>()->Initialize();
        Define("TestSpot",
               R"({ "SimpleTrainingSpot": { "approachPoint": ".", "trainingPoint": ".", "guestAnimation": "Press",
                                                        "assets": ["StoneBarbell"] } })");
        view =
            Build(R"({ "SpotActionView": { "spotAsset": "TestSpot", "specialGuest": true, "guestAsset": "Guest1" } })")
                ->Get<ActionViewBehaviour>();
    }

    Handle<ActionViewBehaviour> view;
};

TEST_F(SpotActionViewTest, LoadsOneGuestWhoWorksOnlyWhileShown) {
    // The second pass would find two animators if StartAction loaded the guest again instead of
    // reusing the one that StopAction left idle.
    for (int shows = 0; shows < 2; ++shows) {
        view->StartAction();
        RunFrames(5);
        ASSERT_EQ(FindAllInScene<Animator>().size(), 1u);
        EXPECT_EQ(FindAllInScene<Item>().size(), 1u);
        EXPECT_EQ(FindInScene<Animator>()->CurrentStateName(), "Press");
        view->StopAction();
        RunFrames();
        EXPECT_EQ(FindInScene<Animator>()->CurrentStateName(), "Idle");
    }
}

TEST_F(SpotActionViewTest, UnloadingAtAnyStageLeavesNothing) {
    // Unloading after 0 to 4 frames catches the load at different points. The second Unload must
    // be harmless, and the five frames afterwards give a late load the chance to show up as a
    // child.
    for (int frames = 0; frames < 5; ++frames) {
        view->StartAction();
        RunFrames(frames);
        view->Unload();
        view->Unload();
        RunFrames(5);
        EXPECT_TRUE(view->Object().Children().empty()) << frames;
    }
}

TEST_F(SpotActionViewTest, AStagedGuestTakesUpTheExerciseWheneverItIsEnabled) {
    const auto guest =
        Build(
            R"({ "use": "TestSpot", "children": [{ "name": "Actor", "use": "Guest1", "StartTrainingCutscene": {} }] })")
            ->Find("Actor");
    // The second take shows that enabling the guest again restarts the exercise without adding
    // another item.
    for (int takes = 0; takes < 2; ++takes) {
        guest->SetActive(true);
        RunFrames(3);
        EXPECT_EQ(FindInScene<Animator>()->CurrentStateName(), "Press");
        EXPECT_EQ(FindAllInScene<Item>().size(), 1u);
        guest->SetActive(false);
    }
}

} // namespace
} // namespace Testing
