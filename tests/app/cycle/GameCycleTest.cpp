/*
 * Runs the game through launch, quit, absence, refusal, failure and late sign-in, then tries two
 * state-machine flows in the smaller engine fixture. The session tests launch and kill the game
 * over the same save folder, step its time forward, and judge what was loaded by the session id,
 * the session count, the gems and the tech screen. The count goes up when a saved session is
 * loaded, so comparing it tells a reload from a session that simply went on.
 */
#include "app/cloud/AndroidPlayGamesServicesController.h"
#include "app/cycle/SessionTest.h"
#include "app/scene/SceneController.h"
#include "engine/services/RemoteService.h"

using namespace Project;

namespace {

/// Gives every request the same reply; an empty one is a failure.
struct CannedRemote final : RemoteService {
    struct Request final : WebRequest {
        explicit Request(std::string reply) { text = std::move(reply); }
        bool IsDone() override { return true; }
    };
    // The reply is copied at the moment of sending, so a test can change it between loads and
    // later requests carry the new text.
    std::unique_ptr<WebRequest> Send(const WebRequest::Message&) override { return std::make_unique<Request>(reply); }
    std::string reply;
};

class GameCycleTest : public Testing::SessionTest {
protected:
    /// True if the session was loaded anew.
    bool ReloadsAfter(double secondsAway) {
        // WaitUntilLoaded returns whether or not a load took place, so only the change in the
        // count answers the question.
        const int before = SessionsCount();
        game->Away(secondsAway);
        game->WaitUntilLoaded();
        return SessionsCount() != before;
    }

    void SignIn() {
        App::AndroidPlayGamesServices().SignIn(SignInInteractivity::CanPromptAlways);
        // Gives the sign-in time to answer and to start a load; waiting for the load alone could
        // return before one had begun.
        game->Wait(0.5);
        game->WaitUntilLoaded();
    }
};

TEST_F(GameCycleTest, ANewGameIsSavedOnQuitAndContinued) {
    Launch();
    const std::string id = Game::SessionController().SessionId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Game::SessionController().GetSessionState(), SessionState::InGame);
    Game::GemsController().AddGems(7);
    const int gems = Gems();
    game->Wait(5);
    const double played = Game::SessionController().TotalTimePlayed().TotalSeconds();
    game->Quit();

    Kill(3600);
    Launch();
    EXPECT_EQ(Game::SessionController().SessionId(), id);
    EXPECT_EQ(SessionsCount(), 2);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Game::SessionController().GetSessionState(), SessionState::WelcomeBack);
    EXPECT_FALSE(CheckInGame::Check());
    // Accepts anything from played to played + 2, so the 3600 given to Kill must not turn up as
    // time played.
    EXPECT_NEAR(Game::SessionController().TotalTimePlayed().TotalSeconds(), played + 1, 1);
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

TEST_F(GameCycleTest, OnlyALongAbsenceFromASavableGameReloadsIt) {
    Launch();
    // This call and the one with 15.01 pin the limit at 15 seconds from both sides.
    EXPECT_FALSE(ReloadsAfter(14.99));
    EXPECT_TRUE(std::filesystem::exists(SaveFile("autosave.sav")));
    EXPECT_TRUE(ReloadsAfter(15.01));

    // An absence of 100 is far past the limit, so only the ban on saving holds the session here.
    Cycle().ForbidSave();
    EXPECT_FALSE(ReloadsAfter(100));
    Cycle().AllowSave();

    Cycle().DontLoadOnFocus();
    EXPECT_FALSE(ReloadsAfter(100));
    // One resume is enough to bring reloading back, even after the second request to hold it off.
    Cycle().DontLoadOnFocus();
    Cycle().ResumeLoadOnFocus();
    EXPECT_TRUE(ReloadsAfter(100));
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

TEST_F(GameCycleTest, ContinueIsIgnoredDuringALoadAndFreesTheClosedGame) {
    Launch();
    Autosave();
    // Weak pointers do not keep the closed game alive, so they expire only if nobody else still
    // holds it.
    const std::weak_ptr<GameState> state = Game::FindGameState();
    const std::weak_ptr<City> city = Game::FindCity();
    int starts = 0;
    const Subscription counting = Cycle().OnSessionStart.Subscribe([&] { ++starts; });
    // All six calls have to fall within one load; a call made after it had ended would start
    // another and raise the count.
    for (int frame = 0; frame < 6; ++frame) {
        Cycle().Continue();
        game->Step();
    }
    game->WaitUntilLoaded();
    counting.Dispose();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(state.expired());
    EXPECT_TRUE(city.expired());
}

TEST_F(GameCycleTest, ARefusedSessionShowsWhyAndCanBeTriedAgain) {
    CannedRemote* remote = nullptr;
    // The remote has to be in place before the game starts. The runtime owns it, and the bare
    // pointer serves to change its reply later.
    Launch([&] { remote = &Runtime::Current().Add<RemoteService, CannedRemote>(); });
    EXPECT_EQ(TechScreen(), TechScreenMode::NoInternet);
    EXPECT_TRUE(Cycle().IsSaveForbidden());

    // A new game checks no version, but the load that follows it does.
    remote->reply = R"({ "server_ts": 1900000000, "configs": [{ "key": "minVersion", "value": "11601" }] })";
    Cycle().Continue();
    game->WaitUntilLoaded();
    ASSERT_TRUE(Cycle().ShouldSave());
    // The absence passes the 15-second limit, so the game is loaded again, and this load is the
    // one that meets minVersion.
    game->Away(100);
    game->WaitUntilLoaded();
    EXPECT_EQ(TechScreen(), TechScreenMode::ObsoleteVersion);
    EXPECT_FALSE(Game::FindGameState());
}

TEST_F(GameCycleTest, AFailureThatIsNoSavesFaultOffersARetry) {
    Launch();
    Autosave();
    // The listener hears just the first session start, so it breaks one load and the second
    // Continue below gets through.
    Cycle().OnSessionStart.First().Subscribe([] { throw std::runtime_error("A listener broke"); });
    Cycle().Continue();
    game->WaitUntilLoaded();
    EXPECT_EQ(TechScreen(), TechScreenMode::LoadFailed);
    EXPECT_FALSE(Cycle().ShouldSave());
    // The error came from a listener and not from reading the file, so the save must not be set
    // aside as damaged.
    EXPECT_FALSE(std::filesystem::exists(SaveFile("autosave.sav.damaged")));

    Cycle().Continue();
    game->WaitUntilLoaded();
    EXPECT_TRUE(Cycle().ShouldSave());
}

TEST_F(GameCycleTest, ALateSignInLoadsTheCloudSaveOnlyIfItIsAhead) {
    Launch();
    SignIn();
    game->Wait(10);
    const std::string id = Game::SessionController().SessionId();
    Autosave(true);
    game->Wait(0.5);
    App::AndroidPlayGamesServices().SignOut();
    SignIn();
    // The cloud holds the very game that is running and is not ahead of it, so signing in again
    // loads nothing.
    EXPECT_EQ(SessionsCount(), 1);
    App::AndroidPlayGamesServices().SignOut();

    Kill();
    // With the local saves gone and another seed, the launch makes a game with a new id. It has
    // hardly been played, so the cloud save with its ten seconds and more is ahead and replaces
    // it.
    std::filesystem::remove_all(SaveFile(""));
    ++options.seed;
    Launch();
    EXPECT_NE(Game::SessionController().SessionId(), id);
    SignIn();
    EXPECT_EQ(Game::SessionController().SessionId(), id);
}

using FlowTest = Testing::EngineTest;

TEST_F(FlowTest, AFlowWhoseWaitIsDroppedStillEnds) {
    struct Forgetful final : InstantState {
        // Enter neither keeps the machine nor tells it to go on, so nobody is left who could end
        // the flow.
        void Enter(IStackStateMachine&) override {}
    };
    int failures = 0;
    RunGuarded({State<Forgetful>()}, [&](const std::optional<BrimbleError>& error) { failures += error.has_value(); });
    RunFrames(3);
    EXPECT_EQ(failures, 1);
}

TEST_F(FlowTest, ASceneLoadReplacesTheSceneAndNeedsAProcessor) {
    Types().Add<DefaultSceneProcessor>();
    Define("Scenes", R"({ "assets": { "Bare": {}, "Harbour": { "DefaultSceneProcessor": {} } } })");
    const auto scenes = std::make_shared<SceneController>();
    const auto load = [&](const char* name) {
        return SequenceSSM::CreateAndRun({State<SceneController::LoadSceneState>(scenes, SceneInfo{name}, false)});
    };

    const auto first = load("Harbour");
    RunFrames(5);
    // The load takes more than 5 frames and at most 15, while asking again for the scene already
    // shown completes without a single frame.
    EXPECT_FALSE(first->IsFinished());
    RunFrames(10);
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_TRUE(load("Harbour")->IsCompleted());

    const auto bare = load("Bare");
    RunFrames(3);
    EXPECT_EQ(bare->Error()->message, "Нет SceneProcessor в сцене");
    // The failed load has still replaced the scene: the processor of Harbour is gone too.
    EXPECT_FALSE(FindInScene<SceneProcessor>());
}

} // namespace
