/*
 * Checks how remote values and times are read from text, and then how the whole fetch behaves
 * against a local HTTPS server. The fetch asks for the configuration first, and turns to the
 * "/Time" address only if that reply is unusable or doesn't come. If both fail, it ends with an
 * error. Two clocks are involved: replies arrive in real time, while time-outs run on game time.
 * The tests therefore poll for the network and run seconds for the time-outs.
 */
#include <thread>

#include "app/analytics/GameAnalyticsController.h"
#include "app/analytics/TimeText.h"
#include "app/analytics/TlsServer.h"
#include "core/Register.h"
#include "core/states/Progress.h"
#include "core/states/SequenceSSM.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/LocalServices.h"
#include "support/EngineTest.h"

namespace {

using namespace Project;
using namespace testing;
using Reply = Testing::TlsServer::Reply;

constexpr auto ConfigPath = "/remote_configs/v1/init";
// The two replies carry clearly different times, 2023 here and 2031 below, so ServerTime reveals
// which of them was used.
const Reply GoodConfig{200, R"({"server_ts": 1700000000, "configs": [{"key": "NoAdsCD", "value": "7", "end_ts": 0}]})"};
const Reply GoodTime{200, "2031-05-06T10:00:00+03:00"};
const Reply Silence{.silent = true};

TEST(RemoteConfig, ValuesAreReadTheSameEverywhereOrNotAtAll) {
    // The value under test sits between a key that differs only in case and a later duplicate.
    // Reading either of those would give 1 or 2, so the lookup must respect case and take the
    // first match.
    const auto with = [](const char* value) { return RemoteConfig{{{"Key", "1"}, {"key", value}, {"key", "2"}}}; };
    // Each case holds the text, the expected integer and the expected float, where -1 is the
    // fallback. A comma counts as a decimal point, so "0,5" is 0.5, but neither it nor "1.5e2"
    // passes as an integer. 4000000000 is beyond a 32-bit integer yet fits a float, and 1e99 is
    // beyond both.
    const std::tuple<const char*, int, float> cases[] = {
        {" +12 ", 12, 12},  {"-3", -3, -3},  {"0,5", -1, 0.5f},    {"1.5e2", -1, 150}, {"", -1, -1},
        {"7 gems", -1, -1}, {"NaN", -1, -1}, {"Infinity", -1, -1}, {"1e99", -1, -1},   {"4000000000", -1, 4e9f},
    };
    for (const auto& [text, integer, number] : cases) {
        EXPECT_EQ(with(text).GetIntValue("key", -1), integer) << text;
        EXPECT_EQ(with(text).GetFloatValue("key", -1), number) << text;
    }
    // Malformed entries don't spoil the whole configuration: it still parses, and the key is
    // simply not found.
    EXPECT_EQ(RemoteConfig::Parse(R"({"server_ts": 5, "configs": [null, {"key": 1}]})")->GetIntValue("key", 9), 9);
}

TEST(TimeText, CommonFormsAreReadAsUniversalTime) {
    const auto read = [](const char* text) {
        // The offset of two hours applies only to texts that name no zone: "2030-01-31 14:00:00"
        // becomes 12:00. The others bring their own, as 15:30 at +03:30 does, which is also 12:00.
        const auto time = ParseUniversalTime(text, TimeSpan(2, 0, 0));
        return time ? time->ToString() : "refused";
    };
    for (const auto* text :
         {"2030-01-31T12:00:00Z", "\"2030-01-31T15:30:00.1234567+03:30\"\r\n", "2030-01-31 07:00-0500",
          "Thu, 31 Jan 2030 12:00:00 GMT", "01/31/2030 2:00:00 PM", "2030-01-31 14:00:00"}) {
        EXPECT_EQ(read(text), "2030-01-31 12:00:00") << text;
    }
    // Dates and hours that don't exist are refused rather than carried over, and so is a valid
    // time with text after it.
    for (const auto* text :
         {"", "<html>", "2030-02-30T12:00:00Z", "2030-01-31T25:00:00Z", "2030-01-31T12:00:00Z and"}) {
        EXPECT_EQ(read(text), "refused") << text;
    }
}

class RemoteFetch : public Testing::EngineTest {
protected:
    RemoteFetch() {
        RegisterCore(Types());
        // The members, the server and the controller among them, are made before this body runs,
        // so the address and certificate are known here. The key contains "&" so that its escaping
        // is tested too.
        Use<Settings>().remote = {server.Host(), server.Host(), "key&1", "test secret", server.Certificate()};
        InstallLocalServices();
    }

    void Begin() { machine = SequenceSSM::CreateAndRun({State<GameAnalyticsController::GetRemoteConfigs>()}); }

    /// Game time all but stands still meanwhile, so that a slow machine can't cause a time-out.
    void PollUntil(const std::function<bool()>& condition) {
        // Each poll sleeps for a millisecond of real time but advances the game by a microsecond.
        // Even all 30,000 polls add only 0.03 s of game time.
        for (int poll = 0; poll < 30'000 && !condition(); ++poll) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runtime->Step(1e-6f);
        }
        ASSERT_TRUE(condition());
    }

    void Fetch(const Reply& config, const Reply& time) {
        server.Answer(ConfigPath, config);
        server.Answer("/Time", time);
        Begin();
        // Waits for success or failure alike; the tests look at which it was.
        PollUntil([this] { return machine->IsFinished(); });
    }

    static std::string Reports() { return Files::ReadText(Use<DataFolder>().Path() / FileAnalytics::FileName); }

    Testing::TlsServer server;
    Handle<GameAnalyticsController> controller = SceneObject::Create("Analytics")->Add<GameAnalyticsController>();
    std::shared_ptr<SequenceSSM> machine;
};

TEST_F(RemoteFetch, TheSignedRequestBringsTheConfigurationAndTheTime) {
    Fetch(GoodConfig, GoodTime);

    EXPECT_TRUE(machine->IsCompleted());
    EXPECT_EQ(controller->GetIntValue(RemoteConfig::AdsBetweenOffersKey, 50), 7);
    EXPECT_EQ(controller->ServerTime(), DateTime(2023, 11, 14, 22, 13, 20));
    // A single request is expected, so "/Time" isn't asked once the configuration has arrived. The
    // "&" of the key appears as "%26".
    EXPECT_THAT(server.Requests(),
                ElementsAre(FieldsAre("POST", "/remote_configs/v1/init?game_key=key%261&interval_seconds=0",
                                      R"({"sdk_version":"rest api v2"})", "application/json",
                                      "66Skt15SpmCdZcJKjs3X6IKvdkPx7xjJtfFQW/8s9YA=")));
}

TEST_F(RemoteFetch, AnUnusableReplyFallsBackOnTheTimeAndKeepsTheLastConfiguration) {
    // Puts the value 7 in place, which must survive all the bad replies below. These are an error
    // status with a good body, an empty body, a web page, a missing time and a time out of range.
    Fetch(GoodConfig, GoodTime);
    for (const Reply& reply : {Reply{500, GoodConfig.body}, Reply{200, ""}, Reply{200, "<html>Log in</html>"},
                               Reply{200, R"({"configs": []})"}, Reply{200, R"({"server_ts": 1e30})"}}) {
        SCOPED_TRACE(reply.body);
        Fetch(reply, GoodTime);
        EXPECT_TRUE(machine->IsCompleted());
        EXPECT_EQ(server.Requests().back().target, "/Time");
        // 10:00 at +03:00 is 7:00 in universal time.
        EXPECT_EQ(controller->ServerTime(), DateTime(2031, 5, 6, 7));
        EXPECT_EQ(controller->GetIntValue(RemoteConfig::AdsBetweenOffersKey, 50), 7);
    }
    EXPECT_THAT(Reports(), HasSubstr("Error:GAUnavailable"));

    Fetch({500}, {200, "noon"});
    EXPECT_EQ(machine->Error().value().code, BrimbleErrors::NoInternet);
    EXPECT_THAT(Reports(), HasSubstr("Error:TrundleParseError"));
}

TEST_F(RemoteFetch, SilentServersGetEightSecondsAndThenFive) {
    server.Answer(ConfigPath, Silence);
    server.Answer("/Time", Silence);
    Begin();
    // The request has to reach the server in real time before the game's seconds are run against
    // the time-out.
    PollUntil([this] { return server.Requests().size() == 1; });

    RunSeconds(2);
    EXPECT_NEAR(SetLoadingState::ManualProgress()->Progress(), 0.5f, 0.01f);
    // This makes 7.9 s, just short of the limit of eight, so nothing may be logged yet. The next
    // 0.2 s cross it, and the second request follows.
    RunSeconds(5.9f);
    EXPECT_THAT(log.Take(Log::Level::Warning), IsEmpty());
    RunSeconds(0.2f);
    PollUntil([this] { return server.Requests().size() == 2; });

    // The second limit is checked in the same way: still running after 4.7 s, failed by 5.1 s.
    RunSeconds(4.7f);
    EXPECT_FALSE(machine->IsFinished());
    RunSeconds(0.4f);
    EXPECT_EQ(machine->Error().value().code, BrimbleErrors::NoInternet);
    EXPECT_THAT(Reports(), HasSubstr("Error:TrundleUnavailable"));
}

TEST_F(RemoteFetch, AServerThatIsNotTrustedHearsNothingAndNoKeyIsLogged) {
    // With no authority left, the client can't verify the self-made certificate. The connection
    // must fail before a request is sent, for the time as well as for the configuration.
    Use<Settings>().remote.authorities.clear();
    Fetch(GoodConfig, GoodTime);

    EXPECT_TRUE(machine->IsFailed());
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THAT(log.Take(Log::Level::Warning), Each(Not(AnyOf(HasSubstr("secret"), HasSubstr("game_key")))));
}

TEST_F(RemoteFetch, AnInterruptedFetchEndsForGood) {
    server.Answer(ConfigPath, Silence);
    Begin();
    // Both kinds of interruption end the machine at once, one as completed and the other as failed
    // without an error.
    machine->Interrupt(Interruption::CompleteImmediately);
    EXPECT_TRUE(machine->IsCompleted());
    Begin();
    machine->Interrupt(Interruption::Cancel);
    EXPECT_TRUE(machine->IsFailed() && !machine->HasError());

    // Longer than both time-outs together, so an abandoned fetch that still ran would have logged
    // its warning by now.
    RunSeconds(20);
    EXPECT_THAT(log.Take(Log::Level::Warning), IsEmpty());
}

} // namespace
