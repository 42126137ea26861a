/*
 * Opens and closes screens by type through a UiManager and checks which stay showing, whether they
 * are really visible, and what the camera does. The constructor defines one base template and five
 * elements built on it, whose close handlers differ, then hands them to the manager and
 * initializes it. The tests let frames run between calls because most of these handlers act with a
 * delay, and a late effect of one call must not spoil the next.
 */
#include "presentation/ui/UiManager.h"

#include "engine/ui/Canvas.h"
#include "presentation/StageTest.h"

namespace Testing {
namespace {

using enum UiElementType;

class UiManagerTest : public StageTest {
protected:
    UiManagerTest() {
        // The fade out takes 0.3 s in every element. Store, Settings and QuitGame also put off
        // their own closing step by 0.3 s, while Rate's DestroyHideHandler names no delay.
        Define("TestElements", R"({ "assets": {
            "TestListed": { "params": { "type": "$required" }, "Canvas": {}, "CanvasGroup": {},
                "UiElementWithType": { "uiElementType": "$type", "useElementHandlers": true },
                "NotifyParentsOnShowOnHide": {}, "SimpleShowHandler": {},
                "CanvasGroupShowHideHandler": { "showTransition": { "enable": true },
                                                "hideTransition": { "enable": true, "duration": 0.3 } } },
            "TestShade": { "use": "TestListed", "with": { "type": "UiBackground" } },
            "TestShop": { "use": "TestListed", "with": { "type": "Store" }, "SceneObjectHideHandler": { "delay": 0.3 } },
            "TestOptions": { "use": "TestListed", "with": { "type": "Settings" }, "UiElementTypeShowHideHandler": {},
                "CanvasShowHideHandler": { "hideDelay": 0.3 }, "CameraToggleShowHideHandler": {} },
            "TestQuestion": { "use": "TestListed", "with": { "type": "QuitGame" }, "DestroyHideHandler": { "delay": 0.3 } },
            "TestNote": { "use": "TestListed", "with": { "type": "Rate" }, "DestroyHideHandler": {} } } })");
        // The three parents are one and the same object, so the elements become siblings and the
        // background's sibling index can be compared with theirs.
        ui =
            Build(
                R"({ "Canvas": {}, "UiManager": { "expandedSafe": ".", "expandedRaw": ".", "scaledRaw": ".", "elementInfos": [
            { "element": "TestShade" }, { "element": "TestShop" }, { "element": "TestOptions" }, { "element": "TestQuestion" },
            { "element": "TestNote" }] } })")
                ->Get<UiManager>();
        ui->Initialize();
    }

    Handle<UiManager> ui;
};

TEST_F(UiManagerTest, OpensOneSoloScreenAtATimeUnlessTheModeSaysOtherwise) {
    ui->ShowUiElements(Store);
    // Store is already open, so the whole request is dropped, the background included.
    ui->ShowUiElements(Settings | UiBackground);
    EXPECT_EQ(ui->WhatIsShowingFrom(All), Store);

    // Next lets Settings open beside Store, and the background comes with it.
    ui->ShowUiElements(Settings, {}, TransitionMode::Next);
    EXPECT_EQ(ui->WhatIsShowingFrom(All), Store | Settings | UiBackground);
    EXPECT_EQ(ui->GetActiveUiElement(SoloOpenScreen)->ElementType(), Store);
    EXPECT_EQ(ui->GetActiveUiElement(UiBackground)->Object().SiblingIndex(), 0);

    ui->HideUiElements(Settings, TransitionMode::Next);
    EXPECT_EQ(ui->WhatIsShowingFrom(All), Store | UiBackground);
    ui->HideUiElements(All);
    EXPECT_FALSE(ui->IsShowing(All));
}

TEST_F(UiManagerTest, AScreenReopenedAtAnySpeedEndsUpVisible) {
    for (const UiElementType type : {Store, Settings, QuitGame, Rate}) {
        // With EngineTest's frames of 0.02 s, the 0.3 s delays last 15 frames: 0, 1 and 10 reopen
        // the screen while it is closing, 30 after it has closed.
        for (const int framesClosed : {0, 1, 10, 30}) {
            SCOPED_TRACE(fmt::format("{} after {} frames", EnumName(type), framesClosed));
            ui->ShowUiElements(type);
            RunFrames(5);
            ui->HideUiElements(type);
            RunFrames(framesClosed);
            ui->ShowUiElements(type);
            // A second outlasts the delays, so a step left over from the first closing would show
            // in the checks below.
            RunSeconds(1);

            // Looked up anew, since a screen with a DestroyHideHandler may have been replaced by
            // another object.
            const SceneObject& screen = ui->GetActiveUiElement(type)->Object();
            EXPECT_TRUE(screen.IsActiveInHierarchy());
            EXPECT_TRUE(screen.Get<Canvas>()->IsEnabled());
            EXPECT_EQ(screen.Get<CanvasGroup>()->Alpha(), 1);
            ui->HideUiElements(All);
            RunSeconds(1);
        }
    }
}

TEST_F(UiManagerTest, ADestroyedScreenBlocksNoOther) {
    ui->ShowUiElements(Store);
    // Destroyed without being hidden first. If it still counted as open, the request for Settings
    // would be dropped like the one in the first test.
    ui->GetActiveUiElement(Store)->Object().Destroy();
    ui->ShowUiElements(Settings);
    EXPECT_EQ(ui->WhatIsShowingFrom(SoloOpenScreen), Settings);
}

TEST_F(UiManagerTest, TheWorldStopsDrawingOnlyBehindAScreenThatStays) {
    ui->ShowUiElements(Settings);
    RunSeconds(0.2f);
    ui->HideUiElements(Settings);
    // Gives a switch-off begun by the short showing time to land; the camera must still be on
    // afterwards.
    RunSeconds(1);
    EXPECT_TRUE(camera->IsEnabled());

    ui->ShowUiElements(Settings);
    RunSeconds(1);
    EXPECT_FALSE(camera->IsEnabled());
    ui->HideUiElements(Settings);
    // No frame runs after the hide, so the camera has to be back at once, while the screen is
    // still fading out.
    EXPECT_TRUE(camera->IsEnabled());
}

} // namespace
} // namespace Testing
