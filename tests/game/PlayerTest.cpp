#include "playtest/player/Player.h"

#include "app/Game.h"
#include "game/GameTest.h"
#include "playtest/driver/Snapshot.h"
#include "playtest/player/Monkey.h"
#include "world/locations/LocationArchetype.h"
#include "world/realm/Realm.h"

namespace {

using namespace Playtest;
using namespace testing;

class PlayerTest : public Testing::GameTest {
protected:
    PlayerTest() { asShipped = true; }
    void TearDown() override { EXPECT_THAT(TakeFaults(), IsEmpty()); }

    std::vector<Arrival> PlayUntil(int city) {
        std::vector<Arrival> arrivals;
        Player(*game).PlayUntil(city, [&](const Arrival& arrival) { arrivals.push_back(arrival); });
        return arrivals;
    }
};

TEST_F(PlayerTest, TroyTakesAboutHalfAnHourWithAlwaysSomethingToBuy) {
    Launch();
    const auto arrivals = PlayUntil(2);
    ASSERT_THAT(arrivals, SizeIs(1));
    const Stay& troy = arrivals[0].left;
    EXPECT_THAT(troy.activeSeconds / 60, AllOf(Ge(20), Le(40)));
    ASSERT_TRUE(troy.firstPurchase);
    EXPECT_LE(*troy.firstPurchase, 30);
    EXPECT_LE(troy.longestWait, 90);
    EXPECT_THAT(troy.bottlenecks,
                IsSupersetOf({Bottleneck::Marketing, Bottleneck::Gates, Bottleneck::Lockers, Bottleneck::Spots}));
    EXPECT_EQ(troy.questsClaimed, troy.quests);
}

TEST_F(PlayerTest, TheLastCityIsReachedInTheSecondWeek) {
    if (!RELEASE_BUILD) GTEST_SKIP() << "Days of play take too long without the optimizer";
    Launch();
    const auto arrivals = PlayUntil(9);
    ASSERT_THAT(arrivals, SizeIs(8));
    EXPECT_THAT(arrivals.back().day, AllOf(Ge(7), Le(14)));
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        const Stay& stay = arrivals[i].left;
        EXPECT_EQ(stay.questsClaimed, stay.quests) << "city " << i + 1;
        EXPECT_GT(stay.gemsSpent, 0) << "city " << i + 1;
        // The earnings screen shows each of the four for a while in every city. See docs/balance.md.
        EXPECT_THAT(stay.bottlenecks, SizeIs(4)) << "city " << i + 1;
        // The sitting in which a move falls blurs the minutes a little.
        if (i > 0) {
            EXPECT_GE(stay.activeSeconds, arrivals[i - 1].left.activeSeconds - 120) << "city " << i + 1;
        }
    }
    // The two cities after Olympia are the longest: their income makes everything cheap but the moves.
    EXPECT_GE(arrivals[6].left.activeSeconds, arrivals[5].left.activeSeconds + 10 * 60);
    EXPECT_GE(arrivals[7].left.activeSeconds, arrivals[6].left.activeSeconds + 10 * 60);

    std::map<Goods, int> forGems;
    for (const Arrival& arrival : arrivals) {
        for (const auto& [goods, times] : arrival.left.forGems) forGems[goods] += times;
    }
    EXPECT_THAT(forGems, IsSupersetOf({Key(Goods::TentUnlock), Key(Goods::TentIncome), Key(Goods::Coins)}));

    int coaches = 0;
    int researchTiers = 0;
    for (const auto& archetype : Game::Realm().LocationArchetypes()) {
        coaches += archetype->HasCoach();
        researchTiers += archetype->ResearchGrade.Value().tierIndex;
    }
    // Gems from play buy several of each: most go to research, which pays back sooner than a coach.
    EXPECT_GE(coaches, 3);
    EXPECT_GE(researchTiers, 12);
}

TEST_F(PlayerTest, AGameThatAMonkeyHasHadCanStillBePlayed) {
    Launch();
    for (int round = 0; round < 2; ++round) {
        Monkey(*game, 400);
        if (game->HasQuit()) Launch();
        Player(*game).Play(240);
    }
    EXPECT_GT(Snapshot(*game)["incomePerMinute"], 1000);
}

} // namespace
