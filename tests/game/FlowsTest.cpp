/*
 * Records the states that the game's state machines enter and compares them with written lists for
 * start-up, a new game, a load and a relocation. A hook in SequenceSSM, set before the base
 * fixture starts, files every entry under its machine together with the stack depth. Trace uses
 * the depths to tell a machine's own steps from the states that a step put in its place. The test
 * clears the traces between phases, so each comparison sees only the machines of its own phase.
 */
#include <regex>

#include "core/states/SequenceSSM.h"
#include "engine/base/TypeName.h"
#include "world/WorldTest.h"

namespace Project {
namespace {

using testing::Contains;
using testing::ElementsAreArray;

/// The states that one machine entered, with the depth of its stack at each.
struct Trace {
    // Weak, so that watching a machine does not keep it alive. The entries remain after it is
    // gone.
    std::weak_ptr<IStackStateMachine> machine;
    std::vector<std::pair<std::string, std::size_t>> entries;

    /// The states of the list the machine began with, leaving out those that a state put in its own place.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        // The stack shrinks as the machine's own list is used up, so a step counts only when it is
        // shallower than the last one counted. With A at 3, B at 2, then X at 3 and Y at 2 put in
        // by B, and C at 1, the steps are A, B and C. The starting maximum lets the first entry
        // through.
        std::size_t depth = SIZE_MAX;
        for (const auto& [name, at] : entries) {
            if (at < depth) steps.push_back(name), depth = at;
        }
        return steps;
    }
    /// What a step put in its own place.
    std::vector<std::string> Inside(const std::string& step) const {
        std::vector<std::string> inner;
        for (const auto& entry : Within(step).entries) inner.push_back(entry.first);
        return inner;
    }
    /// The list that a step put in its own place, leaving out what those states put in theirs.
    std::vector<std::string> StepsInside(const std::string& step) const { return Within(step).Steps(); }

private:
    // Collects what follows the first entry of that name for as long as the depth does not fall
    // below it. In the example above, B at 2 yields X at 3 and Y at 2, and C at 1 ends it. A
    // repeated name such as ActionState reaches only its first occurrence, and an unknown name
    // gives an empty trace.
    Trace Within(const std::string& step) const {
        Trace inner;
        const auto found = std::ranges::find(entries, step, &std::pair<std::string, std::size_t>::first);
        if (found == entries.end()) return inner;
        for (auto it = std::next(found); it != entries.end() && it->second >= found->second; ++it)
            inner.entries.push_back(*it);
        return inner;
    }
};

/// Follows every machine's states from before the first launch.
class FlowsTest : public WorldTest {
protected:
    void SetUp() override {
        // The hook has to be in place before the base SetUp, or the start-up states would go
        // unrecorded.
        SequenceSSM::WatchEntries = [this](SequenceSSM& machine, const IStackState& state, std::size_t depth) {
            // A freed machine's address may come back as another's.
            auto trace = std::ranges::find_if(traces, [&](const Trace& each) {
                // The trace of a freed machine locks to null and so can never match, which gives a
                // new machine at the same address a trace of its own.
                return each.machine.lock().get() == static_cast<IStackStateMachine*>(&machine);
            });
            // New traces go to the end, so they stay in the order in which the machines first
            // entered a state and traces.front() is the first of them.
            if (trace == traces.end()) trace = traces.insert(traces.end(), Trace{machine.weak_from_this(), {}});
            static const std::regex scope(R"(\w+::)");
            // Namespaces are cut wherever they occur, inside template arguments too, which leaves
            // names such as SendAutoEvent<SessionStartEvent> for the lists below.
            trace->entries.emplace_back(std::regex_replace(TypeName(typeid(state)), scope, ""), depth);
        };
        WorldTest::SetUp();
    }
    void TearDown() override {
        // The hook holds this fixture's address and is static, so it is removed before the base
        // class tears down and the traces go away.
        SequenceSSM::WatchEntries = nullptr;
        WorldTest::TearDown();
    }

    // Reads the steps of every trace but leaves the traces in place; the test clears them itself
    // when a new phase begins.
    std::vector<std::vector<std::string>> TakeFlows() {
        std::vector<std::vector<std::string>> flows;
        for (const Trace& trace : traces) flows.push_back(trace.Steps());
        return flows;
    }

    std::vector<Trace> traces;
};

// The same list is expected for the first launch and for a later one with a save. Generic names
// such as ActionState recur, so their number and position are part of the check.
const std::vector<std::string> StartUp{
    "ActionState",
    "ShowUiElements",
    "ActionState",
    "FindAppBehaviours",
    "ConfigureEngineApplication",
    "SetLoadingState",
    "InitAppSystems",
    "AndroidPGSInit",
    "SocialInit",
    "SocialSignIn",
    "SetLoadingState",
    "LoadOrCreateAppState",
    "CreateTempAppEntities",
    "InitAppControllers",
    "ActionState",
    "SaveApplicationState",
    "SetLoadingState",
    "ActionState",
    "ActionState",
    "StartGameState",
    "EmptyState",
};

// Compared through Inside, so this holds every state entered within the step at whatever depth,
// unlike the city lists further down.
const std::vector<std::string> AppSystems{
    "InitAnalytics", "CreateAssetSystem", "ActionState", "InitAds",           "ValidateAdsIntegration",
    "ActionState",   "ActionState",       "InitCamera",  "CreateTimeCounter",
};

const std::vector<std::string> AppControllers{"SetCurrentDimension", "ActionState", "SetCurrentDimension",
                                              "ActionState"};

// Run by a machine of its own, beside the start-up one, so it is looked for among all the flows.
const std::vector<std::string> Continue{"AndroidWaitForAuthenticationCompleted", "InitCloudSave", "SetLoadingState",
                                        "ResolveCloudSave", "ActionState"};

/// From the realm to the city, the same in a new game and a load.
const std::vector<std::string> Controllers{
    "InitMainControllersForEntityTypes",
    "InitOrCreate",
    "LoadCurrentRealmState",
    "InitMainControllersForEntityTypes",
    "InitMainControllersForEntityTypes",
    "SetLoadingState",
    "PrepareCurrentCityState",
    "SetLoadingState",
};

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Joined runs while the file's globals are being initialised, in the order they are written.
// Controllers therefore has to stay above this list and the next, or it would be added while still
// empty.
const std::vector<std::string> NewGame = Joined({
    {"DisableInputState", "ForbidSave", "CloseSessionState", "ActionState", "SetLoadingState", "GetRemoteConfigs",
     "SetLoadingState", "UpdateServerTimestamp", "ActionState", "CreatingNewGameStateState", "SetCurrentDimension",
     "InitOrCreate", "SetCurrentDimension", "LoadSceneState", "SetLoadingState", "RefreshSceneObjectLinksState"},
    Controllers,
    {"ShowUiElements", "HideUiState", "ActionState", "WaitForFramesState", "AllowSave", "WaitForFramesState",
     "ActivateInApps", "EnableInputState", "CheckConsentState", "SetSessionState", "SendAutoEvent<SessionStartEvent>"},
});

// Differs from a new game in more than the middle: saving is forbidden before input is disabled,
// the version is checked, and gym guests are generated once the city is ready.
const std::vector<std::string> Load = Joined({
    {"ForbidSave", "DisableInputState", "CloseSessionState", "ActionState", "SetLoadingState", "GetRemoteConfigs",
     "SetLoadingState", "CheckVersion", "UpdateServerTimestamp", "ActionState", "LoadingGameStateState",
     "SetLoadingState", "RefreshSceneObjectLinksState", "SetCurrentDimension", "InitOrCreate", "SetCurrentDimension"},
    Controllers,
    {"GenerateGymGuests", "ActionState", "ShowUiElements", "WaitForFramesState", "HideUiState", "ActionState",
     "AllowSave", "ActivateInApps", "EnableInputState", "CheckConsentState", "SetSessionState",
     "SendAutoEvent<SessionStartEvent>"},
});

// Saving and input are switched off first and come back only near the end, so the unloading,
// switching and preparing of cities happens between them.
const std::vector<std::string> Relocation{
    "ForbidSave",
    "DisableInputState",
    "SendAutoEvent<RelocationEvent>",
    "SetSessionState",
    "LaunchRelocationScenario",
    "HideUiState",
    "ShowUiElements",
    "UnloadCurrentCityState",
    "CompleteCurrentCityState",
    "TurnOffEffects",
    "SwitchRealmToNextCityState",
    "PrepareCurrentCityState",
    "GenerateGymGuests",
    "ShowUiElements",
    "HideUiState",
    "ShowUiElements",
    "WaitTillRelocationLoadingCouldBeHiddenState",
    "HideUiState",
    "EnableInputState",
    "AllowSave",
    "SetSessionState",
};

// Only the step's own list is given here; what its states put in their place is left out.
const std::vector<std::string> PrepareCity{
    "ActionState",
    "ActionState",
    "LoadCityState",
    "WaitForFramesState",
    "RefreshSceneObjectLinksState",
    "InitMainControllersForEntityTypes",
    "InitMainControllersForEntityTypes",
    "InitMainControllersForEntityTypes",
    "InitMainControllersForEntityTypes",
    "GenerateNavMeshState",
    "PrepareCameraState",
    "ActionState",
    "EnableMechanicState",
    "ActionState",
};

const std::vector<std::string> UnloadCity{
    "ActionState",
    "ActionState",
    "ActionState",
    "PreUnloadCityState",
    "PreUnloadCityState",
    "DisableMainControllersForEntityTypes",
    "DisableMainControllersForEntityTypes",
    "DisableMainControllersForEntityTypes",
    "ActionState",
};

TEST_F(FlowsTest, StartUpNewGameLoadAndRelocationRunTheirStatesInOrder) {
    // The sizes guard the lists themselves against a slip in editing. A new game, for example, is
    // 16 states, the 8 shared ones and 11 more.
    ASSERT_EQ(StartUp.size(), 21u);
    ASSERT_EQ(NewGame.size(), 35u);
    ASSERT_EQ(Load.size(), 36u);
    ASSERT_EQ(Relocation.size(), 21u);
    ASSERT_EQ(PrepareCity.size(), 14u);
    ASSERT_EQ(UnloadCity.size(), 9u);

    auto flows = TakeFlows();
    ASSERT_FALSE(flows.empty());
    // The first machine to enter a state must be the start-up one. The other flows are matched
    // anywhere, as their order among the machines is not fixed here.
    EXPECT_THAT(flows.front(), ElementsAreArray(StartUp));
    EXPECT_THAT(traces.front().Inside("InitAppSystems"), ElementsAreArray(AppSystems));
    EXPECT_THAT(traces.front().Inside("InitAppControllers"), ElementsAreArray(AppControllers));
    EXPECT_THAT(flows, Contains(ElementsAreArray(Continue)));
    EXPECT_THAT(flows, Contains(ElementsAreArray(NewGame)));

    // Quitting lets the game save, so the next launch loads instead of beginning anew. Clearing
    // the traces afterwards makes front() the start-up of that launch.
    game->Quit();
    traces.clear();
    Kill(60);
    Launch();
    flows = TakeFlows();
    ASSERT_FALSE(flows.empty());
    EXPECT_THAT(flows.front(), ElementsAreArray(StartUp));
    EXPECT_THAT(flows, Contains(ElementsAreArray(Load)));

    SkipIntoGame();
    traces.clear();
    // A fatal failure inside Relocate would return only from that helper, so it is checked here
    // before the traces are read.
    ASSERT_NO_FATAL_FAILURE(Relocate());
    EXPECT_THAT(TakeFlows(), Contains(ElementsAreArray(Relocation)));
    // Searches by the computed steps but returns the trace itself, which is needed to look inside
    // two of its steps.
    const auto relocation = std::ranges::find(traces, Relocation, &Trace::Steps);
    ASSERT_NE(relocation, traces.end());
    EXPECT_THAT(relocation->StepsInside("UnloadCurrentCityState"), ElementsAreArray(UnloadCity));
    EXPECT_THAT(relocation->StepsInside("PrepareCurrentCityState"), ElementsAreArray(PrepareCity));
}

} // namespace
} // namespace Project
