/*
 * Tests how the tutorial queues scenarios and runs them one at a time, in a shell without a game
 * session. Each scenario is built from JSON and first logs its own name, so the log shows which
 * ones started and in what order. Tests add scenarios, enable the tutorial, let time run and
 * compare what was said. The later tests look at input, saving and UI, which a scenario may lock
 * and must give back.
 */
#include "app/scenarios/Tutorial.h"

#include "app/AppServices.h"
#include "app/ShellTest.h"
#include "app/cycle/GameCycleController.h"
#include "app/scenarios/Scenario.h"
#include "engine/services/LocalServices.h"
#include "presentation/ui/UiManager.h"

namespace Project {
namespace {

using testing::ElementsAre;

// Pieces of JSON for Create to paste in. The two triggers also serve as steps in some tests, where
// InASecond simply holds the scenario for a second.
constexpr auto AtOnce = R"({ "type": "InstantTrigger" })";
constexpr auto InASecond = R"({ "type": "WaitTrigger", "time": 1 })";
constexpr auto Pause = R"({ "type": "WaitInRealTimeScenarioStep", "realSeconds": 2 })";

class Scenarios : public Testing::ShellTest {
protected:
    Scenarios() {
        InstallLocalServices();
        tutorial->Initialize();
    }

    /// One that says its name and then takes the given steps.
    std::shared_ptr<Scenario> Create(const std::string& name, int priority, std::string_view triggers,
                                     std::string_view steps = Pause) {
        // The name is logged by the first step, so it appears when the scenario really starts, not
        // when it is triggered.
        Define(name, fmt::format(R"({{ "type": "Blueprint", "TypeComponent": "Scenario", "ScenarioStepsComponent": {{
            "priority": {}, "triggers": [{}], "steps": [{{ "type": "DebugMessageStep", "message": "{}" }}, {}] }} }})",
                                 priority, triggers, name, steps));
        return ECF::CreateWithEntityBuilder<Scenario>(name);
    }

    // Initialize arms the triggers, and an instant one may fire before this returns. A test that
    // needs to set a status beforehand calls Create instead.
    std::shared_ptr<Scenario> Add(const std::string& name, int priority, std::string_view triggers,
                                  std::string_view steps = Pause) {
        auto scenario = Create(name, priority, triggers, steps);
        scenario->Initialize();
        return scenario;
    }

    // Takes the Info messages out of the log, so each call returns only what was said since the
    // last one. Other levels stay there for log.Take() to find.
    std::vector<std::string> Said() { return log.Take(Log::Level::Info); }

    std::shared_ptr<Tutorial> tutorial = ECF::CreateWithNewEntity<Tutorial>();
};

TEST_F(Scenarios, RunOneAtATimeByPriorityAndThenByArrival) {
    Add("low", 1, AtOnce);
    Add("first", 5, AtOnce);
    Add("urgent", 9, InASecond);
    Add("never", 9, "");
    // Two are triggered by now, but nothing starts until the tutorial is enabled.
    EXPECT_THAT(Said(), ElementsAre());
    tutorial->Enable();
    Add("late", 1, AtOnce);
    EXPECT_TRUE(tutorial->IsAnyScenarioActive());
    EXPECT_THAT(Said(), ElementsAre("first"));

    // Urgent is triggered after one second but doesn't interrupt first; it only goes ahead of low
    // in the queue. Low and late share priority 1, so the earlier arrival wins. Four scenarios of
    // 2 seconds take 8 of the 9, and the entity left over is never, which has no trigger.
    RunSeconds(9);
    EXPECT_THAT(Said(), ElementsAre("urgent", "low", "late"));
    EXPECT_FALSE(tutorial->IsAnyScenarioActive());
    EXPECT_EQ(General().GetEntitiesByType(TypeAlias::Scenario).size(), 1u);
}

TEST_F(Scenarios, WaitForEveryTriggerAndMayEndInsideTheirOwnArming) {
    tutorial->Enable();
    // With an instant trigger and an instant step it can run to its end inside Add. The weak
    // pointer shows later that nothing keeps a finished scenario alive.
    const std::weak_ptr brief = Add("brief", 0, AtOnce, AtOnce);
    Add("both", 0, fmt::format("{}, {}", AtOnce, InASecond),
        fmt::format(
            R"({{ "type": "CompositeStep", "steps": [{}, {{ "type": "DebugMessageStep", "message": "end" }}] }})",
            InASecond));
    EXPECT_THAT(Said(), ElementsAre("brief"));
    // The second trigger fires at 1 second and the composite step then waits another, so at 1.5
    // seconds the name has been said but not the end, which comes at about 2.
    RunSeconds(1.5f);
    EXPECT_THAT(Said(), ElementsAre("both"));
    RunSeconds(1);
    EXPECT_THAT(Said(), ElementsAre("end"));
    EXPECT_TRUE(brief.expired());
    EXPECT_THAT(log.Take(), ElementsAre());
}

TEST_F(Scenarios, ARestoredOneRunsOnceFromItsTriggersUnlessItHadFinished) {
    for (const auto status : {ScenarioStatus::Triggered, ScenarioStatus::InProgress, ScenarioStatus::Finished}) {
        const auto scenario = Create(EnumName(status), 0, InASecond);
        // Set before Initialize, as a loaded save would have it. The first two have to wait for
        // their trigger again rather than go on from where they were, and the finished one is
        // removed without a word.
        scenario->SetStatus(status);
        scenario->Initialize();
    }
    tutorial->Enable();
    EXPECT_THAT(Said(), ElementsAre());
    RunSeconds(9);
    EXPECT_THAT(Said(), ElementsAre("Triggered", "InProgress"));
    EXPECT_TRUE(General().GetEntitiesByType(TypeAlias::Scenario).empty());
}

TEST_F(Scenarios, StoppingCancelsTheRunningAndTheTriggeredAndStartsNoOther) {
    tutorial->Enable();
    const auto running = Add("running", 0, AtOnce, fmt::format(R"({}, {{ "type": "DisableInput" }})", Pause));
    // One waits in the queue behind running and the other still waits for its trigger. Stop
    // destroys the first but leaves the second armed; when its second is up, it must not start.
    const auto triggered = Add("triggered", 0, AtOnce), armed = Add("armed", 0, InASecond);
    tutorial->Stop();
    EXPECT_EQ(running->Status(), ScenarioStatus::Canceled);
    EXPECT_TRUE(triggered->GetEntity().IsDestroyed());
    EXPECT_EQ(armed->Status(), ScenarioStatus::WaitForTrigger);

    RunSeconds(5);
    EXPECT_THAT(Said(), ElementsAre("running"));
    // DisableInput comes after the pause, so restricted input would mean that the cancelled
    // scenario went on with its steps.
    EXPECT_FALSE(input->IsRestricted());
}

TEST_F(Scenarios, OneCancelledInTheQueueDoesNotBlockIt) {
    tutorial->Enable();
    Add("running", 0, AtOnce);
    // Its priority puts it at the head of the queue, where a cancelled scenario could hold up next
    // for good.
    Add("cancelled", 5, AtOnce)->Disable();
    Add("next", 0, AtOnce);
    RunSeconds(3);
    EXPECT_THAT(Said(), ElementsAre("running", "next"));
}

TEST_F(Scenarios, ALessonLetsThePlayerPressOnlyWhatItAsksFor) {
    BuildButtons(R"("ButtonInputObject": { "inputObjectTag": "Go" })");
    tutorial->Enable();
    const auto lesson = Add("lesson", 0, AtOnce,
                            R"({ "type": "InteractWithObject", "inputObjectTag": "Go" }, { "type": "EnableInput" })");
    RunFrames(3);
    // The first tap on the right is swallowed, since the lesson asks for the other button. The
    // left tap completes the step, EnableInput follows, and the second right tap counts, hence
    // "LR".
    TapRight();
    TapLeft();
    TapRight();
    EXPECT_EQ(trace, "LR");
    EXPECT_EQ(lesson->Status(), ScenarioStatus::Finished);
}

TEST_F(Scenarios, AFailedLessonTakesBackWhatItLockedAndShowed) {
    const auto cycle = Use<AppServices>().gameCycleController = std::make_shared<GameCycleController>();
    const auto ui = Build(R"({ "Canvas": {}, "UiManager": { "expandedSafe": ".", "expandedRaw": ".", "scaledRaw": ".",
                                                          "elementInfos": [{ "element": "PopupBackground" }] } })")
                        ->Get<UiManager>();
    ui->Initialize();
    tutorial->Enable();
    // The first fails; the second throws, since there is no session here.
    for (const std::string broken :
         {R"({ "type": "InteractWithObject", "inputObjectTag": "Nothing" })", R"({ "type": "InGameTrigger" })"}) {
        SCOPED_TRACE(broken);
        // The two texts differ in length, so the length gives each pass a blueprint name of its
        // own.
        const auto lesson = Add(std::to_string(broken.size()), 0, AtOnce,
                                fmt::format(R"({{ "type": "ForbidSaveStep" }}, {{ "type": "DisableInput" }},
                                               {{ "type": "ShowUiStep" }}, {}, {})",
                                            Pause, broken));
        // The three steps take effect within Add, and the pause then holds the lesson so that they
        // can be seen. No step undoes them, so after the broken one the lesson's ending has to.
        EXPECT_TRUE(cycle->IsSaveForbidden() && input->IsRestricted() && ui->IsShowing(UiElementType::PopupBackground));

        RunSeconds(3);
        EXPECT_EQ(lesson->Status(), ScenarioStatus::Finished);
        EXPECT_FALSE(cycle->IsSaveForbidden());
        EXPECT_FALSE(input->IsRestricted());
        EXPECT_FALSE(ui->IsShowing(UiElementType::PopupBackground));
    }
}

} // namespace
} // namespace Project
