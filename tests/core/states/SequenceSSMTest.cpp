/*
 * Runs short lists of states on a SequenceSSM and checks their order, their outcome and the
 * machine's lifetime. Notes append a letter to a shared trace, so the string shows which states
 * ran and in what order. Instant states run inside Start or CreateAndRun, while waits advance when
 * the test moves time with RunSeconds or RunFrames. The captured log shows reports that came too
 * late or made no sense, and an empty log is often part of the expectation.
 */
#include "core/states/SequenceSSM.h"

#include "core/TimeTest.h"
#include "core/states/Progress.h"
#include "core/states/StateComponents.h"
#include "core/states/WaitStates.h"
#include "engine/reactive/Reactive.h"

namespace Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// Does whatever the test says with its machine.
class Scripted final : public InstantState {
public:
    using Script = std::function<void(IStackStateMachine&, Scripted&)>;

    explicit Scripted(Script script) : script(std::move(script)) {}
    // Passes itself along because StateCompleted and StateFailed take the state that reports.
    void Enter(IStackStateMachine& machine) override { script(machine, *this); }

private:
    Script script;
};

// Stays current after Enter: the held state is kept, and the machine moves on when someone reports
// completion through it. Being a Behaviour too, it belongs to its scene object and can be
// destroyed while a machine still lists it.
class Door final : public Behaviour, public InstantState {
public:
    void Enter(IStackStateMachine& machine) override { waiting = machine.Hold(); }
    HeldState waiting;
};

class States : public Testing::TimeTest {
protected:
    // The action captures the test object, so a machine with a pending note must not run after the
    // test has ended.
    StatePtr Note(char mark) {
        return State<ActionState>([this, mark] { trace += mark; });
    }

    std::string trace;
};

TEST_F(States, RunInOrderThroughReplacementsPushesAndInsertions) {
    const auto machine =
        SequenceSSM::CreateAndRun([&](SequenceSSM&) { trace += '.'; },
                                  {
                                      Note('a'),
                                      State<Scripted>([&](IStackStateMachine& m, Scripted&) {
                                          // The replacements run in the order given, and the null
                                          // among them is skipped.
                                          m.ReplaceState({Note('b'), nullptr, Note('c')});
                                      }),
                                      State<Scripted>([&, entries = 0](IStackStateMachine& m, Scripted& self) mutable {
                                          // Pushing d without completing leaves this state
                                          // underneath, so it is entered again once d is done. The
                                          // counter lives in the lambda and is then 2, so e is put
                                          // before f and the state completes.
                                          if (++entries == 1) return m.PushState(Note('d'));
                                          m.SetNextState(Note('e'));
                                          m.StateCompleted(self);
                                      }),
                                      Note('f'),
                                      State<Scripted>([](IStackStateMachine& m, Scripted&) { m.ReplaceState({}); }),
                                  });
    EXPECT_EQ(trace, "abcdef.");
    EXPECT_TRUE(machine->IsCompleted());
    EXPECT_THAT(log.Take(), SizeIs(0));
}

TEST_F(States, AFailureDropsTheRestAndKeepsItsError) {
    const auto machine = std::make_shared<SequenceSSM>();
    std::optional<ProcessArgs> outcome;
    // The subscription has to come before Start, since these states are instant and the machine
    // has finished by the time Start returns.
    machine->OnStatesFinished.Subscribe([&](const ProcessArgs& args) { outcome = args; });
    machine->PushStates({Note('a'), State<Scripted>([](IStackStateMachine& m, Scripted& self) {
                             m.StateFailed(self, BrimbleError::Create(BrimbleErrors::NoInternet));
                         }),
                         Note('b')});
    machine->Start();

    EXPECT_EQ(trace, "a");
    EXPECT_TRUE(machine->IsFailed());
    EXPECT_EQ(machine->Error()->code, BrimbleErrors::NoInternet);
    EXPECT_FALSE(outcome.value().IsSuccess());
}

TEST_F(States, LateReportsAndStatesAreLoggedAndIgnored) {
    const auto first = State<EmptyState>();
    const auto machine = SequenceSSM::CreateAndRun({first, State<WaitForFramesState>(1)});
    // The EmptyState ended at once and the wait is now active, so a failure reported for the first
    // state must not fail the machine.
    machine->StateFailed(*first, BrimbleError::Message("late"));
    EXPECT_THAT(log.Take(), ElementsAre("SequenceSSM Завершился EmptyState, активен WaitForFramesState"));
    RunFrames(2);
    EXPECT_TRUE(machine->IsCompleted());
    EXPECT_FALSE(machine->HasError());

    // Four calls on a finished machine leave three log lines; none of them runs a note or changes
    // the completed outcome.
    machine->PushState(Note('a'));
    machine->ReplaceState(Note('b'));
    machine->SetNextState(Note('c'));
    machine->Interrupt(Interruption::Cancel);
    EXPECT_THAT(log.Take(), SizeIs(3));
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(machine->IsCompleted());
}

TEST_F(States, AnEmptyOrUnstartedMachineCompletes) {
    EXPECT_TRUE(SequenceSSM::CreateAndRun({})->IsCompleted());

    const auto unstarted = std::make_shared<SequenceSSM>();
    unstarted->PushState(Note('a'));
    // A cancel before Start keeps the pushed note from running, and the machine then ends as
    // completed, not failed.
    unstarted->Interrupt(Interruption::Cancel);
    unstarted->Start();
    EXPECT_TRUE(unstarted->IsCompleted());
    EXPECT_EQ(trace, "");
}

TEST_F(States, AMachineNobodyStoredRunsToItsEndAndAnAbandonedOneIsFreed) {
    // The weak pointer is made from a temporary, so nothing in the test owns the machine; whatever
    // its current wait is registered with has to keep it alive until the note has run.
    const std::weak_ptr running = SequenceSSM::CreateAndRun(
        {State<WaitState>(0.1f), State<WaitTimerState>(0.1f), State<WaitForFramesState>(2), Note('a')});
    RunSeconds(1);
    EXPECT_EQ(trace, "a");
    EXPECT_TRUE(running.expired());

    // Held by pointer so that the stream can be destroyed while a machine still waits on it. That
    // must free the machine, just as the unload call must free the one waiting on time.
    auto stream = std::make_unique<Subject<>>();
    const std::weak_ptr onStream = SequenceSSM::CreateAndRun({State<WaitTillObservableState<>>(*stream)});
    const std::weak_ptr onTime = SequenceSSM::CreateAndRun({State<WaitState>(5.f)});
    EXPECT_FALSE(onStream.expired() || onTime.expired());
    stream.reset();
    Time().OnPreCityUnload();
    EXPECT_TRUE(onStream.expired());
    EXPECT_TRUE(onTime.expired());
}

TEST_F(States, ABehaviourIsAStateWithoutBeingOwned) {
    const auto door = SceneObject::Create("Door")->Add<Door>();
    const auto machine = SequenceSSM::CreateAndRun(
        {SceneState(door), Note('a'), State<WaitForFramesState>(3), SceneState(door), Note('b')});
    // Completing the door runs a and starts the three-frame wait. The door is destroyed during
    // that wait, so the machine finds it gone at its second turn and fails before b.
    door->waiting.Machine().StateCompleted(*door);
    door->Object().Destroy();
    RunFrames(5);
    EXPECT_EQ(trace, "a");
    EXPECT_TRUE(machine->IsFailed());
}

TEST_F(States, EveryWaitObeysMessagesAndStoredInterruptions) {
    Subject<> never;
    // Factories, because each machine needs a fresh wait.
    const std::function<StatePtr()> waits[] = {
        [] { return State<WaitState>(0.1f); }, [] { return State<WaitTimerState>(0.1f); },
        [] { return State<WaitForFramesState>(3); }, [&] { return State<WaitTillObservableState<>>(never); }};

    for (const auto& wait : waits) {
        for (const auto context : {Interruption::Cancel, Interruption::CompleteImmediately}) {
            const auto told = SequenceSSM::CreateAndRun({wait()});
            told->Interrupt(context);
            // The interruption is stored on this machine's entity before it starts, so the wait
            // has to notice it on entry; the other machine is told while its wait is already
            // running.
            const auto marked = std::make_shared<SequenceSSM>();
            InterruptionComponent::Set(marked->GetEntity(), context);
            marked->PushState(wait());
            marked->Start();

            for (const auto& machine : {told, marked}) {
                EXPECT_TRUE(machine->IsFinished());
                EXPECT_EQ(machine->IsFailed(), context == Interruption::Cancel);
            }
        }
    }
    // Time passes and the stream emits after all the machines have finished. A wait that stayed
    // registered would report to a finished machine and leave a log line.
    RunSeconds(1);
    never.Emit();
    EXPECT_THAT(log.Take(), SizeIs(0)) << "an interrupted wait reported later";
}

TEST_F(States, APauseBeginsAfterTheCurrentStateAndLastsUntilResumed) {
    const auto machine = SequenceSSM::CreateAndRun({State<WaitState>(0.1f), State<WaitState>(0.1f), Note('a')});
    // The first wait may still finish, but the second must not lead on to the note, even after a
    // full second.
    machine->Interrupt(Interruption::Pause);
    RunSeconds(1);
    EXPECT_EQ(trace, "");
    // An unknown message is logged and does not lift the pause.
    machine->Interrupt("Dance");
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Dance")));
    machine->Interrupt(Interruption::Resume);
    RunSeconds(0.2f);
    EXPECT_EQ(trace, "a");
}

TEST_F(States, WaitsCountGameTimeUnlessTheyIgnoreItsStop) {
    // After 1 second running and 5 paused, the wait that ignores the stop has long ended. The
    // other has 1.9 game seconds after the next step and passes 2 with the last 0.2.
    SequenceSSM::CreateAndRun({State<WaitState>(2.f), Note('g')});
    SequenceSSM::CreateAndRun({State<WaitState>(2.f, true), Note('r')});
    RunSeconds(1);
    Time().PauseTime();
    RunSeconds(5);
    Time().RunTime();
    RunSeconds(0.9f);
    EXPECT_EQ(trace, "r");
    RunSeconds(0.2f);
    EXPECT_EQ(trace, "rg");
}

TEST_F(States, AZeroWaitEndsInAFrameAndNotOnEntry) {
    SequenceSSM::CreateAndRun({State<WaitState>(0.f), Note('a'), State<WaitState>(0.f), Note('b')});
    EXPECT_EQ(trace, "");
    RunFrames();
    EXPECT_EQ(trace, "ab") << "the second wait begins during the frame's ticks, and so ends in that frame";
}

TEST_F(States, AWaitForAValueEndsOnThatValueEvenIfItComesAtOnce) {
    Reactive<bool> open(false);
    const auto untilOpen = [&] {
        // The getter lets a wait see on entry that the value is already there. Setting true ends
        // the first wait, and the second then ends at once without another change.
        return State<WaitTillObservableState<bool>>(open, true, [&] { return open.Value(); });
    };
    SequenceSSM::CreateAndRun(
        {untilOpen(), Note('a'), untilOpen(), Note('b'), State<WaitTillObservableState<bool>>(open), Note('c')});
    EXPECT_EQ(trace, "");
    open.Set(true);
    open.Set(false);
    EXPECT_EQ(trace, "abc");
    EXPECT_THAT(log.Take(), SizeIs(0));
}

TEST_F(States, LoadingProgressOnlyRisesUnlessForced) {
    // The second state asks for less than the first reached, so 0.2 stays. The progress is shared
    // between machines, and the forced 0.05 of the next one overwrites it.
    SequenceSSM::CreateAndRun({State<SetLoadingState>(0.2f), State<SetLoadingState>(0.1f)});
    EXPECT_EQ(SetLoadingState::ManualProgress()->Progress(), 0.2f);
    SequenceSSM::CreateAndRun({State<SetLoadingState>(0.05f, true)});
    EXPECT_EQ(SetLoadingState::ManualProgress()->Progress(), 0.05f);
}

TEST_F(States, AnOutcomeKeepsItsMessagesOneALine) {
    // The empty message adds no line, so the text is three characters long: a, a line break and b.
    EXPECT_EQ(BytesOf(ProcessArgs::Failed().AddMessage("a").AddMessage("").AddMessage("b")),
              (Bytes{0xF9, 0x03, 0, 3, 'a', '\n', 'b'}));
}

} // namespace
} // namespace Core
