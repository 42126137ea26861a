/*
 * Checks who gets a back press or a tap in regular and in restricted input, and how states wait
 * for the player to use an object. Handlers and buttons write letters into one shared trace, so a
 * single string shows both which of them were reached and in what order. The waiting states run in
 * a state machine that completes on the interaction and fails when it can no longer happen.
 */
#include "app/ShellTest.h"
#include "app/input/InputObjects.h"
#include "app/input/InputStates.h"
#include "core/states/SequenceSSM.h"
#include "engine/ui/Canvas.h"

namespace Project {
namespace {

using testing::ElementsAre;

class BackHandler final : public IBackButtonHandler {
public:
    BackHandler(std::string& trace, char mark) : trace(trace), mark(mark) {}
    void OnBackButton() override { trace += mark; }

private:
    std::string& trace;
    char mark;
};

class InputRouting : public Testing::ShellTest {
protected:
    static std::shared_ptr<SequenceSSM> Ask(bool restrict) {
        return SequenceSSM::CreateAndRun({State<InteractWithObjectState>("Go", restrict)});
    }
};

TEST_F(InputRouting, TheBackButtonPopsTheNewestLiveHandlerUnlessRestricted) {
    BackHandler a(trace, 'a'), b(trace, 'b');
    auto gone = std::make_unique<BackHandler>(trace, 'x');
    // The second adding of a does not move it to the top: the presses below give "ba", not "ab".
    // The handler marked x is destroyed before any press and must be passed over.
    for (BackHandler* handler : {&a, &b, &a, gone.get()}) input->AddBackButtonHandler(*handler);
    gone.reset();

    input->SwitchToRestricted();
    // A press in restricted input is swallowed without popping anybody, so both handlers still
    // answer afterwards.
    PressBack();
    EXPECT_EQ(trace, "");
    input->SwitchToRegular();
    for (int i = 0; i < 3; ++i) PressBack();
    EXPECT_EQ(trace, "ba");
}

TEST_F(InputRouting, RestrictedInputReachesOnlyWhatIsWithinAnAllowedObject) {
    const auto canvas = BuildButtons();
    input->SwitchToRestricted();
    // Left lies within the panel and Right does not, so of the two taps only L is traced.
    input->AddAllowed(canvas->Find("Panel"));
    TapRight();
    TapLeft();
    EXPECT_EQ(trace, "L");

    input->SwitchToRegular();
    TapRight();
    // The allowed object is forgotten on the way through regular input: nothing is added this
    // time, and the tap on Left leaves no letter.
    input->SwitchToRestricted();
    TapLeft();
    EXPECT_EQ(trace, "LR");
}

TEST_F(InputRouting, AnInputObjectCountsUsesAndTidiesUpEachTime) {
    const auto left = BuildButtons(R"("ButtonInputObject": { "inputObjectTag": "Go", "interactionsCount": 2,
        "backButtonCounts": true, "placeOnTop": true, "usePointer": true })")
                          ->Find("Left");
    // The tap and the back press make up the two uses. The second round shows that the count
    // starts afresh and that the hand and the raised canvas come back after being removed.
    for (int round = 0; round < 2; ++round) {
        const auto machine = Ask(false);
        TapLeft();
        EXPECT_FALSE(machine->IsFinished());
        EXPECT_TRUE(left->Find("Hand"));
        EXPECT_TRUE(left->Get<Canvas>()->overrideSorting);
        PressBack();
        EXPECT_TRUE(machine->IsCompleted());
        EXPECT_FALSE(left->Find("Hand"));
        EXPECT_FALSE(left->Get<Canvas>()->overrideSorting);
    }
}

TEST_F(InputRouting, AskingFailsWhenTheObjectIsMissingUnfitCancelledOrDestroyed) {
    EXPECT_EQ(Ask(true)->Error().value().message, "Go – нет такого объекта для взаимодействия");
    // The state was asked to restrict input, and its failure must not leave the player locked out.
    EXPECT_FALSE(input->IsRestricted());

    const auto unfit = BuildButtons(R"("ClickInputObject": { "inputObjectTag": "Go" })");
    EXPECT_TRUE(Ask(false)->IsFailed());
    EXPECT_THAT(log.Take(), ElementsAre("Go, Left – нет компонента IClickable"));
    // This object bears the same tag as the next one, so it has to go before the tag is asked for
    // again.
    unfit->Destroy();

    const auto canvas = BuildButtons(R"("ButtonInputObject": { "inputObjectTag": "Go" })");
    const auto cancelled = Ask(false);
    cancelled->Interrupt(Interruption::Cancel);
    EXPECT_TRUE(cancelled->IsFailed());
    const auto abandoned = Ask(false);
    canvas->Destroy();
    // The wait learns of the destroyed object only as frames run, unlike the cancelled one, which
    // fails at once.
    RunFrames();
    EXPECT_TRUE(abandoned->IsFailed());
    EXPECT_THAT(log.Take(), ElementsAre());
}

TEST_F(InputRouting, AWaitForAnyClickHearsItThroughRestrictedInput) {
    input->SwitchToRestricted();
    // Counted before the wait begins, so that anything the state adds to the scene to hear the
    // click must be gone again at the end.
    const int objects = Use<Scene>().ObjectCount();
    const auto machine = SequenceSSM::CreateAndRun({State<WaitForAnyClickState>()});
    RunFrames(3);
    EXPECT_FALSE(machine->IsFinished());
    TapRight();
    EXPECT_TRUE(machine->IsCompleted());
    EXPECT_EQ(Use<Scene>().ObjectCount(), objects);
}

} // namespace
} // namespace Project
