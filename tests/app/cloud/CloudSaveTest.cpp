/*
 * Checks when the cloud accepts an autosave and how a saved game reaches another machine. The
 * first test writes single bytes, so that the byte read back tells which write was kept. The
 * second launches the game several times with one cloud folder but different data folders. Nothing
 * is stored or fetched until the player has signed in.
 */
#include "app/App.h"
#include "app/Game.h"
#include "app/cloud/AndroidPGSMeta.h"
#include "app/cloud/AndroidPlayGamesServicesController.h"
#include "app/cycle/GameCycleController.h"
#include "engine/platform/Settings.h"
#include "game/GameTest.h"
#include "world/money/GemsController.h"

namespace {

using namespace Project;
using namespace testing;

class CloudSave : public Testing::GameTest {
protected:
    static AndroidPlayGamesServicesController& Cloud() { return App::AndroidPlayGamesServices(); }

    void SignIn() {
        Cloud().SignIn(SignInInteractivity::CanPromptAlways);
        game->Wait(0.5);
        game->WaitUntilLoaded();
    }

    /// Writes one byte, and returns the byte that the cloud holds afterwards, or 0.
    int Write(std::uint8_t byte, double minutesPlayed, bool ignoreInterval, bool force = false) {
        Cloud().CreateAutosave({byte}, TimeSpan::FromMinutes(minutesPlayed), ignoreInterval, force);
        game->Step(3);
        // Stays at -1 if the load doesn't call back within the three steps.
        int stored = -1;
        Cloud().LoadAutosaveData(
            [&](auto, const auto& meta) { stored = meta && meta->HasError() ? meta->Data()[0] : 0; });
        game->Step(3);
        return stored;
    }
};

TEST_F(CloudSave, WritesKeepTheirIntervalAndNeverReplaceALongerGame) {
    LaunchIntoGame();
    // Not signed in yet, so nothing is kept, although the interval is ignored.
    EXPECT_EQ(Write(1, 10, true), 0);
    SignIn();
    EXPECT_EQ(Write(2, 10, false), 2);

    // The accepted write of 2 starts the interval: a write after 39 s is turned away, and one a
    // second later gets through.
    game->Wait(39);
    EXPECT_EQ(Write(3, 10, false), 2);
    game->Wait(1);
    EXPECT_EQ(Write(4, 10, false), 4);
    // With the interval ignored, the time played decides: 11 minutes replace 10, but 9 don't
    // replace 11 unless forced.
    EXPECT_EQ(Write(5, 11, true), 5);
    EXPECT_EQ(Write(6, 9, true), 5);
    EXPECT_EQ(Write(7, 9, true, true), 7);
}

TEST_F(CloudSave, ASharedFolderCarriesTheGameToASecondMachine) {
    const Testing::TemporaryFolder synced, secondMachine;
    Files::WriteWhole(synced.Path() / "settings.json", R"({"cloudFolder": "Cloud"})");
    options.launch.settingsFile = synced.Path() / "settings.json";

    LaunchIntoGame();
    SignIn();
    Game::GemsController().AddGems(777);
    const int gems = Game::GemsController().GemsLeft();
    game->Wait(30);
    App::GameCycleController().TryCreateAutoSave(true, false);
    game->Wait(0.5);

    // A new data folder acts as the second machine. The settings file stays the same, so the cloud
    // folder is the link between the two.
    options.launch.dataFolder = secondMachine.Path();
    LaunchIntoGame();
    EXPECT_FALSE(Cloud().SignedIn.Value());
    EXPECT_LT(Game::GemsController().GemsLeft(), gems);
    SignIn();
    EXPECT_EQ(Game::GemsController().GemsLeft(), gems);

    // Launches once more without signing in by hand: both the sign-in and the fetched game have
    // been kept.
    Launch();
    EXPECT_TRUE(Cloud().SignedIn.Value());
    EXPECT_EQ(Game::GemsController().GemsLeft(), gems);
    Kill();
}

} // namespace
