/*
 * Drives the time system with a clock the test controls and checks frame ticks, timers, saved
 * timers and server time. Clock.Advance moves real time without running a frame, while RunFrames
 * and RunSeconds run the ticks in which updatables and timers are served. Callbacks append letters
 * to a trace, so a test can check the order in which things fired as well as whether they did.
 * Several tests change the system from inside its own callbacks, where the order of registration
 * matters.
 */
#include "core/TimeTest.h"
#include "core/states/Progress.h"
#include "core/states/SequenceSSM.h"
#include "core/states/WaitStates.h"

namespace Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Turns a function into an updatable, so a test can act from within a tick.
class Updatable final : public IUpdatable {
public:
    explicit Updatable(std::function<void(float)> update) : update(std::move(update)) {}
    void OnUpdate(float seconds) override { update(seconds); }

private:
    std::function<void(float)> update;
};

class GameTime : public Testing::TimeTest {
protected:
    // The callback writes to the test object's trace. Inside the tests this name means the helper,
    // not the timer type.
    TimerPtr Timer(float seconds, char mark) {
        return Time().AddTimer(seconds, [this, mark] { trace += mark; });
    }

    std::string trace;
};

TEST_F(GameTime, StoppedTimeTicksZeroAndHoldsTimersBack) {
    // Starting at -1 tells a tick of zero from no tick at all.
    float game = -1, real = -1;
    Updatable inGame([&](float seconds) { game = seconds; }), inReal([&](float seconds) { real = seconds; });
    Time().AddUpdatable(inGame);
    Time().AddUpdatable(inReal, true);
    Timer(20, 'c');
    Timer(10, 'a');
    Timer(10, 'b');
    Timer(500, 'd')->FastForward();

    Time().PauseTime();
    // Thirty seconds pass while time is stopped, enough for a, b and c, yet they wait until it
    // runs again.
    clock.Advance(30);
    RunFrames();
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, FrameSeconds);
    EXPECT_EQ(trace, "");

    Time().RunTime();
    RunFrames();
    EXPECT_EQ(game, FrameSeconds);
    // Overdue timers fire by finish time: d was fast-forwarded, a and b share 10 seconds and keep
    // the order in which they were added, and c comes last with 20.
    EXPECT_EQ(trace, "dabc");
}

TEST_F(GameTime, UpdatablesMayComeAndGoDuringATick) {
    Updatable removed([&](float) { trace += 'x'; }), kept([&](float) { trace += 'b'; });
    Updatable added([&](float) { trace += 'c'; });
    auto destroyed = std::make_unique<Updatable>([&](float) { trace += 'y'; });
    Updatable first([&](float) {
        trace += 'a';
        Time().RemoveUpdatable(first);
        Time().RemoveUpdatable(removed);
        // Destroyed while still registered and before its turn in this tick; it must not be
        // called.
        destroyed.reset();
        Time().AddUpdatable(added);
    });
    // Kept is added twice but ticks once per frame. The first frame gives abc, with the newcomer
    // served at once, and the second gives bc because the first updatable removed itself.
    for (Updatable* each : {&first, &removed, destroyed.get(), &kept, &kept}) Time().AddUpdatable(*each);
    RunFrames(2);
    EXPECT_EQ(trace, "abcbc");
}

TEST_F(GameTime, AWaitStartedDuringTheTicksIsTickedInThatFrame) {
    for (const bool inRealTime : {false, true}) {
        SCOPED_TRACE(inRealTime ? "in real time" : "in game time");
        trace.clear();
        const auto wait = [&] { return State<WaitState>(FrameSeconds, inRealTime); };
        const auto note = [&](char mark) { return State<ActionState>([this, mark] { trace += mark; }); };
        std::shared_ptr<SequenceSSM> cancelled;
        Updatable starter([&](float) {
            trace += 's';
            Time().RemoveUpdatable(starter);
            cancelled->Interrupt(Interruption::Cancel);
            // This wait begins in the middle of the ticks and is still served in this frame, as is
            // the second one it leads to.
            SequenceSSM::CreateAndRun({wait(), note('a'), wait(), note('b')});
        });
        // Registered before the two waits below, so it ticks first and can cancel one of them
        // before its turn. The pointer it uses is filled before any frame runs.
        Time().AddUpdatable(starter, inRealTime);
        cancelled = SequenceSSM::CreateAndRun({wait(), note('x')});
        SequenceSSM::CreateAndRun({wait(), note('c')});

        RunFrames();
        EXPECT_EQ(trace, "scab") << "a wait left out, or one that took a frame more";
        EXPECT_TRUE(cancelled->IsFailed());
        RunFrames();
        EXPECT_EQ(trace, "scab");
    }
}

TEST_F(GameTime, ATimerCanBeMovedCancelledOrReplacedFromItsOwnCallback) {
    const TimerPtr cancelled = Timer(1, 'x');
    cancelled->Cancel();
    EXPECT_EQ(cancelled->TimeLeft(), TimeSpan());
    EXPECT_EQ(cancelled->Progress(), 1);
    // Moves the finish by two seconds, from 1 to 3, so b comes after the timer below, which is due
    // at 2.
    Timer(1, 'b')->AdjustFinishTime(TimeSpan::FromSeconds(2));
    TimerPtr own = Time().AddTimer(2, [&] {
        // The timer cancels itself while its callback runs and then gives up the pointer the test
        // held. The new timer has no length and fires before b.
        own->Cancel();
        own = Timer(0, 'a');
    });
    RunSeconds(4);
    EXPECT_EQ(trace, "ab");
    EXPECT_TRUE(Time().GetTimers().empty());
}

TEST_F(GameTime, ASavedTimerRunsOnWhileTheGameIsClosed) {
    const TimerPtr timer = Time().AddTimer("t", TimeSpan(0x0100), {});
    EXPECT_EQ(BytesOf(timer), (Bytes{0x3F, 0x4E, 1, 't', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}));

    // After 30 seconds the first is past its 10 and the second is halfway through its 60.
    const TimerPtr overdue = Reloaded(Time().AddTimer(10, {})), running = Reloaded(Time().AddTimer(60, {}));
    clock.Advance(30);
    std::vector<SimpleTimerState> seen;
    // Restart gives a loaded timer its callback. The overdue one reports at once; the running one
    // is restarted twice and still reports once, so the later callback replaces the earlier.
    for (const auto& each : {overdue, running, running})
        each->Restart([&](SimpleTimer& t) { seen.push_back(t.GetState()); });
    EXPECT_THAT(seen, ElementsAre(SimpleTimerState::ExpiredOnRestart));

    // The timer reads 30 / 60 = 0.5, and the wrapper measures against two minutes: 30 / 120 =
    // 0.25. Once the timer has expired, the wrapper reads 1 and not a share of the longer total.
    const FixedTotalTimeWrapper remaining(running, TimeSpan::FromMinutes(2));
    EXPECT_EQ(running->Progress(), 0.5f);
    EXPECT_EQ(remaining.Progress(), 0.25f);
    clock.Advance(30);
    RunFrames();
    EXPECT_THAT(seen, ElementsAre(SimpleTimerState::ExpiredOnRestart, SimpleTimerState::Expired));
    EXPECT_EQ(remaining.Progress(), 1);

    running->Restart({});
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("не активен")));
    // A timer of no length counts as complete, although there is no duration to divide by.
    EXPECT_EQ(Time().AddTimer(0, {})->Progress(), 1);
}

TEST_F(GameTime, ATimerOutlivesItsOwnerSilentlyAndServesTheNext) {
    Lifetime first, second, third;
    const TimerPtr timer = Timer(1, 'x')->AddTo(first);
    first.End();
    RunSeconds(2);
    // The timer ran out after its first owner ended, and x was not written. Restarting it for a
    // new owner runs the new callback at once.
    timer->AddTo(second)->Restart([&] { trace += 'a'; });

    const TimerPtr handedOver = Timer(1, 'y')->AddTo(second);
    // The timer now belongs to the third lifetime, so ending the second must not silence it.
    handedOver->AddTo(third)->Restart([&] { trace += 'b'; });
    second.End();
    RunSeconds(2);
    EXPECT_EQ(trace, "ab");
}

TEST_F(GameTime, NothingFiresOnceTheSessionHasClosed) {
    // Both timers are due at the same moment. The first closes the session, and x must not follow
    // even though it is already due.
    Time().AddTimer(1, [] { Time().Disable(); });
    Timer(1, 'x');
    RunSeconds(2);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(TimeSystem::Current(), nullptr);
}

TEST_F(GameTime, ServerTimeFollowsRealTimeAndNotTheDevicesDate) {
    ServerTimeController& server = *ServerTimeController::Instance();
    clock.Advance(12.5);
    // With no server time fetched yet, the estimate is just the elapsed time: 12.5 seconds at ten
    // million ticks each.
    EXPECT_EQ(server.ApproximateServerTime(), DateTime(125'000'000));

    const DateTime fetched(2020, 5, 1, 23, 59, 30);
    EXPECT_EQ(fetched, DateTime::FromUnixSeconds(1'588'377'570));
    SequenceSSM::CreateAndRun({State<ServerTimeController::UpdateServerTimestamp>([&] { return fetched; })});
    clock.Advance(15);
    // The device's date jumps a whole day, and the count to midnight must still be 30 - 15 = 15
    // seconds.
    clock.ShiftDate(86'400);
    EXPECT_EQ(server.TimeTillMidnight(), TimeSpan::FromSeconds(15));
    clock.Advance(15);
    EXPECT_EQ(server.ApproximateServerTime().ToString(), "2020-05-02 00:00:00");
    // Exactly at midnight the next one is a full day away, not zero.
    EXPECT_EQ(server.TimeTillMidnight(), TimeSpan::FromHours(24));

    // The update time of 50 lies ahead of the current 42.5, and the estimate stays at the fetched
    // time instead of going below it.
    server.SetLoginTimestampUpdateTime(50);
    EXPECT_EQ(server.ApproximateServerTime(), fetched);
    EXPECT_THAT(log.Take(), ElementsAre("Time: unscaled: 42.5, LoginUpdate: 50"));
}

TEST(TimeSpans, RoundToMillisecondsAndNeverOverflow) {
    // 1.6 milliseconds round to 2, which is 20,000 ticks rather than 16,000.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0016).Ticks(), 20'000);
    EXPECT_EQ((-TimeSpan(2, 3, 4, 5)).ToString(), "-2.03:04:05");
    // Far beyond the range, so the sums below would wrap round if they did not stop at the limit.
    // Not-a-number becomes a zero span.
    const TimeSpan huge = TimeSpan::FromDays(1e300);
    EXPECT_GE(huge + huge, huge);
    EXPECT_LE(-huge - huge, -huge);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
}

} // namespace
} // namespace Core
