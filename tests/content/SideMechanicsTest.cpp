/*
 * Checks the food tents and the quests of the cities against the settings of the running game.
 * Tents are judged as one list ordered by city. Quests are judged city by city, each against the
 * availability rows of the city that holds it, so no relocation is needed.
 */
#include <set>

#include "world/WorldTest.h"
#include "world/quests/QuestKinds.h"
#include "world/quests/QuestsController.h"
#include "world/realm/Realm.h"
#include "world/tents/FoodsTentMechanic.h"

namespace Project {
namespace {

using SideMechanicsContent = WorldTest;

TEST_F(SideMechanicsContent, EveryCitysTentsAreTheFirstOfTheListAndTroyHasOneOpen) {
    const auto& tents = Game::FoodsTentMechanic().Settings().tentInfos;
    EXPECT_EQ(tents.size(), Game::FoodsTentMechanic().Tents().size());
    // With this order, the tents available in any city are an unbroken run from the start of the
    // list.
    EXPECT_TRUE(std::ranges::is_sorted(tents, {}, &TentInfo::availableSince));
    EXPECT_EQ(std::ranges::count(tents, TentState::Unavailable, &TentInfo::state), 0);
    EXPECT_EQ(tents.front().availableSince, CityType::_01_Troy);
    EXPECT_EQ(tents.front().state, TentState::Unlocked);
}

TEST_F(SideMechanicsContent, EveryQuestCanBeDoneInItsOwnCity) {
    for (const auto& city : Game::Realm().Cities()) {
        const auto& quests = city->GetEntity().Require<QuestsComponent>()->quests;
        const auto& rows = city->GetEntity().Require<LocationsAvailabilityComponent>()->locationAvailabilities;
        EXPECT_GE(quests.size(), 10);
        std::set<std::string> ids;
        std::set<int> tentAmounts;
        for (const QuestPtr& quest : quests) {
            SCOPED_TRACE(EnumName(city->CityType()) + " " + quest->Id());
            EXPECT_TRUE(ids.insert(quest->Id()).second);
            const Reward& reward = quest->Reward();
            // Only the amount in the reward's own currency is looked at, and it must be above
            // zero.
            EXPECT_TRUE(reward.currency == Currency::Gems ? reward.gems > 0 : reward.coins > 0);

            // Location types count from 1, so type 4 is read from index 3. This relies on the rows
            // standing in the order of their types.
            const auto& row = rows.at(static_cast<int>(quest->GetLocationType()) - 1);
            EXPECT_NE(row.status, LocationAvailabilityStatus::BlockedByCity);
            if (std::dynamic_pointer_cast<CollectFoodsTentIncome>(quest)) {
                // Two tent quests of one city may not share a cap, or they would ask for the same
                // amount.
                EXPECT_TRUE(tentAmounts.insert(quest->Cap()).second);
            }
            if (const auto arrival = std::dynamic_pointer_cast<Relocation>(quest)) {
                // A quest may ask for arrival in its own city or an earlier one, but not in one
                // still to come.
                EXPECT_LE(arrival->City(), city->CityType());
            }
        }
    }
}

} // namespace
} // namespace Project
