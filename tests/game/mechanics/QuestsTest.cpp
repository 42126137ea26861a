/*
 * Follows quests through their slots, from progress to claim to the quest that comes next, and
 * across restarts and a move. Indexes() lists the quests in the order of their slots, so a test
 * can see which slot was filled again and with what.
 */
#include "game/mechanics/MechanicsTest.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"
#include "world/quests/QuestsController.h"
#include "world/tents/FoodsTentMechanic.h"

namespace Project {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Truly;

class QuestsTest : public MechanicsTest {
protected:
    static const std::vector<QuestPtr>& Active() { return Game::QuestsController().Quests(); }
    static std::vector<int> Indexes() {
        std::vector<int> indexes;
        for (const QuestPtr& quest : Active()) indexes.push_back(quest->Index());
        return indexes;
    }
    static bool HasAnyToClaim() { return Game::QuestsController().HasQuestsForClaim.Value(); }

    void CollectTent() {
        Game::FoodsTentMechanic().ForceMoneyReady(false);
        Tap("World/Stall_1");
    }
};

TEST_F(QuestsTest, AClaimPaysOnceAndTheNextQuestTakesTheSlot) {
    EXPECT_THAT(Indexes(), ElementsAre(0, 1, 2));
    EXPECT_FALSE(HasAnyToClaim());
    // This pointer of its own keeps the quest at hand after the claim has taken it out of the
    // active list.
    const QuestPtr opening = Active()[1];
    OpenUpTo(LocationType::_02_Weightlifting);
    EXPECT_TRUE(HasAnyToClaim());

    SetGems(0);
    Tap("GameView/Quests");
    // Slots on the screen count from 1 and the list from 0, so Quest_2 is Active()[1].
    EXPECT_FALSE(CanTap("QuestsScreen/Active/Quest_1/Claim"));
    Tap("QuestsScreen/Active/Quest_2/Claim");
    // A second claim of the same quest has to change nothing: the gems equal one reward, and one
    // report is sent.
    opening->Claim();
    EXPECT_EQ(Gems(), opening->Reward().gems);
    EXPECT_THAT(Indexes(), ElementsAre(0, 3, 2));
    const auto isAClaim = [](const nlohmann::json& report) {
        return report.dump().find("reward_taken") != std::string::npos;
    };
    EXPECT_THAT(TakeReports("AppMetrica"), Contains(Truly(isAClaim)).Times(1));

    Tap("QuestsScreen/Active/Quest_2/Claim");
    EXPECT_FALSE(HasAnyToClaim());
    ComeBackAfter(1);
    // The second claim put quest 4 in the middle slot, which made the order 0, 4, 2. After a
    // restart the slots are in rising order.
    EXPECT_THAT(Indexes(), ElementsAre(0, 2, 4));
    Relocate();
    EXPECT_THAT(Indexes(), ElementsAre(0, 1, 2));
}

TEST_F(QuestsTest, AQuestToOpenALocationLeadsToWhereThatIsDone) {
    Tap("GameView/Quests");
    Tap("QuestsScreen/Active/Quest_2/Go");
    EXPECT_FALSE(game->IsShowing(UiElementType::Quests));
    EXPECT_TRUE(game->IsShowing(UiElementType::Earnings));
}

TEST_F(QuestsTest, TentCollectionsAreCountedAcrossARestart) {
    CollectTent();
    ComeBackAfter(1);
    EXPECT_EQ(Active()[2]->CurrentProgress(), 1);
    CollectTent();
    // One collection before the restart and one after it complete the quest, so the first must
    // have been saved.
    EXPECT_EQ(Active()[2]->State.Value(), QuestState::AwaitingForClaim);
}

TEST_F(QuestsTest, AllOfTroysQuestsCanBeClaimedByTaps) {
    OpenUpTo(LocationType::_04_Archery);
    // The empty loop below runs until UpgradeTrainingSpots reports that it has nothing more to
    // upgrade.
    for (const auto& location : Locations().OpenedLocations) {
        RaiseTo(*location, 75);
        while (location->UpgradeTrainingSpots()) {
        }
    }
    const auto& gates = Game::EntranceZone().Entrances();
    gates[1]->Open();
    for (int tier = 1; tier < 5; ++tier) gates[1]->Upgrade();

    // New quests come up only as old ones are claimed, so the tent is collected again in each
    // round. Ten rounds are the limit if a quest never completes.
    for (int round = 0; round < 10 && !Active().empty(); ++round) {
        for (int time = 0; time < 3; ++time) CollectTent();
        Tap("GameView/Quests");
        for (int slot = 1; slot <= QuestsController::Slots; ++slot) {
            // A slot may be refilled with a quest whose goal is already met, so it is tapped until
            // no claim is left.
            const std::string claim = "QuestsScreen/Active/Quest_" + std::to_string(slot) + "/Claim";
            while (CanTap(claim)) Tap(claim);
        }
        Tap("QuestsScreen/Close");
    }
    EXPECT_THAT(Indexes(), ElementsAre());
    EXPECT_FALSE(HasAnyToClaim());
}

} // namespace
} // namespace Project
