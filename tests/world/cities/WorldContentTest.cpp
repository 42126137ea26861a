/*
 * Checks the game's content for mistakes that would otherwise show only late in play: looks with
 * too few training spots, gates in the wrong order and amounts too large to name. The tests read
 * settings through the launched game and walk over locations, configs and archetypes. Messages
 * name the asset or archetype at fault, so that the data can be corrected without debugging.
 */
#include "world/WorldTest.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"
#include "world/locations/GradeBehaviour.h"
#include "world/locations/LocationArchetype.h"
#include "world/locations/LocationBehaviour.h"
#include "world/lockers/LockersRoom.h"
#include "world/realm/Realm.h"
#include "world/spots/GroupSpot.h"

namespace Project {
namespace {

using WorldContentTest = WorldTest;

/// The most spots that can be bought before a level.
int SpotsBefore(const LocationUpgradesComponent& curves, int level) {
    // Relies on tiers sorted by level, since the last match wins. With 2, 4 and 6 spots from
    // levels 1, 10 and 25, level 25 gives 4, because the comparison is strict. No match gives 0.
    int spots = 0;
    for (const SpotsGrade& tier : curves.spotsGrades) {
        if (tier.requiredLevel < level) spots = tier.spotsAmount;
    }
    return spots;
}

TEST_F(WorldContentTest, EveryLookHasTheSpotsThatItsLevelsCanBuy) {
    int groupSpots = 0;
    for (const auto& location : Locations().Locations()) {
        const auto& curves = location->Archetype()->Upgrades();
        const auto& looks = location->LocationBehaviour()->gradeAssets;
        for (std::size_t i = 0; i < looks.size(); ++i) {
            const auto& spots = looks[i].Load()->Root().Get<IndividualGradeBehaviour>()->trainingSpots;
            // A look serves until the final level of its grade, where the next one replaces it.
            // The last look has no successor, so INT32_MAX makes it answer for the remaining tiers
            // too.
            const int lastLevel = i + 1 < looks.size() ? curves.upgrades[i].finalLevel : INT32_MAX;
            EXPECT_GE(std::ssize(spots), SpotsBefore(curves, lastLevel)) << looks[i].id;
            for (const auto& spot : spots) EXPECT_FALSE(spot.As<GroupSpot>()) << looks[i].id << " would earn nothing";
        }
        // Counts a group at its largest, while the lockers compared below are those of a new game.
        if (curves.isGroup) groupSpots += curves.spotsGrades.back().spotsAmount;
    }
    // Otherwise every locker could belong to someone who waits for a group that never fills.
    EXPECT_GT(Game::LockersRoom().LockersCount(), groupSpots);
}

TEST_F(WorldContentTest, GatesSortInTheOrderInWhichTheyOpen) {
    // The ids are compared as text, so a "Gate10" would come before a "Gate2": numbers in them
    // need leading zeros.
    const auto& configs = Game::EntranceZone().GetEntity().Require<EntranceZoneSettingsComponent>()->configs;
    EXPECT_TRUE(std::ranges::is_sorted(configs, {}, &BlueprintRef::id));
}

TEST_F(WorldContentTest, NoAmountOutgrowsTheNamedGrades) {
    const BigNumber limit{1, NumberGrade::Vigintillions};
    const float richestCity = Game::Realm().Cities().back()->Settings().incomeFactor;
    for (const auto& archetype : Game::Realm().LocationArchetypes()) {
        const auto& curves = archetype->Upgrades();
        const LevelInfo top = curves.InfoForLevel(curves.upgrades.back().finalLevel);
        EXPECT_LT(top.cost, limit) << archetype->Name();
        // Takes the highest price in the last city and still leaves a billionfold margin for
        // further multipliers.
        EXPECT_LT(top.price * richestCity * 1e9f, limit) << archetype->Name();
    }
}

} // namespace
} // namespace Project
