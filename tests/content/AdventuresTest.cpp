/*
 * Checks that the configured adventures can be played through in the order of their list. The
 * first test carries a growing set of heroes and a record of wins from one adventure to the next,
 * so each is judged only by what the earlier ones have given. BestValue rates one hero in one
 * skill, and CanWinGold uses it to look for a team. The other two tests compare the availability
 * rules with the adventure's own settings, and check that the skill behind adventures can be
 * trained where heroes first arrive.
 */
#include <set>

#include "app/localization/Localization.h"
#include "visitors/adventures/AdventuresMechanic.h"
#include "visitors/heroes/HeroesMechanic.h"
#include "world/WorldTest.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

using AdventureContentTest = WorldTest;

/// The most that a hero can reach in a skill, given what a city has to train on.
int BestValue(const std::string& heroId, SkillType type, const City& city) {
    const auto hero = Load<EntityBuilder>(heroId)->Get<HeroSettingsComponent>();
    const auto& sites = city.GetEntity().Require<LocationsAvailabilityComponent>()->locationAvailabilities;
    // A place that waits for another location still counts, because the player can open it in
    // time; only BlockedByCity rules it out. Location types from _10_HorseRacing on do not count
    // as training places.
    const bool trainable = std::ranges::any_of(sites, [&](const auto& site) {
        return site.locationType == SkillsExtensions::Location(type) &&
               site.locationType < LocationType::_10_HorseRacing &&
               site.status != LocationAvailabilityStatus::BlockedByCity;
    });
    // The first of the three skills with the wanted type decides. Without a place to train, the
    // hero stays at the start value, otherwise the cap for the start level applies.
    for (const Skill* skill : {&hero->primary, &hero->secondary, &hero->auxiliary}) {
        if (skill->skillType == type) return trainable ? skill->CapAt(hero->startLevel) : skill->startValue;
    }
    // Marks a hero who lacks the skill, so any requirement of 0 or more turns the hero down.
    return -1;
}

// Fills the first slot with each hero in turn and recurses on the remaining slots without that
// hero, so nobody is used twice. If slot one needs 3 and slot two needs 5 of the same skill, and A
// reaches 5 and B 3, then A is tried first and leaves only B, who fails slot two; the search goes
// on to B and leaves A for slot two. No slots left means success.
bool CanWinGold(std::span<const SkillRequirement> slots, const std::set<std::string>& heroes, const City& city) {
    return slots.empty() || std::ranges::any_of(heroes, [&](const std::string& hero) {
               // A fresh copy for each attempt, so that a failed choice does not take the hero
               // away from the next one.
               auto others = heroes;
               others.erase(hero);
               return BestValue(hero, slots[0].skillType, city) >= slots[0].values[0].bottomValue &&
                      CanWinGold(slots.subspan(1), others, city);
           });
}

TEST_F(AdventureContentTest, EachCanBeWonWithGoldInItsFirstCityAndTellsItsJokes) {
    std::set<std::string> heroes, analyticsIds;
    std::set<RewardType> kinds;
    for (const auto& hero : Game::HeroesMechanic().Settings().heroes) heroes.insert(hero.id);
    AdventuresStatisticsComponent won;
    int heroesByLot = 0;

    for (const BlueprintRef& adventure : Game::AdventuresMechanic().Settings().adventures) {
        SCOPED_TRACE(adventure.id);
        const auto settings = adventure.Load()->Get<AdventureSettings>();
        const auto availability = adventure.Load()->Get<AdventureAvailabilitySettings>();
        // City types count from 1 and the list from 0, so type 1 is found at index 0. A type
        // outside the list makes at() throw.
        const City& city = *Game::Realm().Cities().at(static_cast<int>(availability->cityType) - 1);
        // The record holds only the adventures earlier in the list, so this fails if one waits for
        // an adventure that comes after it.
        EXPECT_TRUE(availability->IsAvailable(adventure.id, {}, city.CityType(), won));
        EXPECT_TRUE(CanWinGold(settings->skillRequirements, heroes, city));
        // The part before the first underscore must be unique: "Boat_Race" and "Boat_Trip" would
        // both give "Boat". An id without an underscore is used whole.
        EXPECT_TRUE(analyticsIds.insert(adventure.id.substr(0, adventure.id.find('_'))).second);
        // A key that comes back unchanged counts as one without a text.
        for (const auto& [key, standIn] : settings->LocalizationKeyValue()) EXPECT_NE(Localization::Localize(key), key);

        // Logged only after the checks above, so that an adventure cannot satisfy its own
        // requirement.
        won.LogCompleted(adventure.id, RewardRank::Gold);
        for (const auto& reward : settings->outcomes.front().rewards) {
            kinds.insert(reward->RewardType());
            // Relies on the order of RewardType: a repeatable adventure may give only the types
            // listed before Location.
            EXPECT_FALSE(availability->repeatable && reward->RewardType() >= RewardType::Location);
            const auto* prize = dynamic_cast<const HeroReward*>(reward.get());
            // Heroes join after the team check, so an adventure cannot need the hero that it
            // gives.
            if (prize && prize->specific) heroes.insert(prize->specific.id);
            // Those drawn by lot can be counted on only once all of them have been drawn.
            if (prize && !prize->specific && ++heroesByLot == std::ssize(prize->randoms)) {
                // With three heroes in the lot, the first two such prizes add nobody and the third
                // adds all three.
                for (const auto& hero : prize->randoms) heroes.insert(hero.id);
            }
        }
    }
    EXPECT_EQ(kinds.size(), 5u);
}

// Each adventure names its first city and the adventure it waits for; both must hold wherever they are named.
TEST_F(AdventureContentTest, EachWaitsForTheCityAndTheAdventureThatItNames) {
    for (const BlueprintRef& adventure : Game::AdventuresMechanic().Settings().adventures) {
        SCOPED_TRACE(adventure.id);
        const auto availability = adventure.Load()->Get<AdventureAvailabilitySettings>();
        const BlueprintRef& required = availability->requiredCompletedAdventure;
        for (const CityType city : EnumValues<CityType>()) {
            for (const bool wonRequired : {false, true}) {
                AdventuresStatisticsComponent statistics;
                if (required && wonRequired) statistics.LogCompleted(required.id, RewardRank::Gold);
                // An adventure of city 3 with a requirement is expected in cities 3 and later, and
                // only once the required one is won. Without a requirement, both passes of the
                // inner loop expect the same answer.
                const bool offered = city >= availability->cityType && (!required || wonRequired);
                EXPECT_EQ(availability->IsAvailable(adventure.id, {}, city, statistics), offered)
                    << EnumName(city) << (wonRequired ? ", after " : ", before ") << required.id;
            }
        }
    }
}

TEST_F(AdventureContentTest, TheSkillThatBringsAdventuresCanBeTrainedAsSoonAsHeroesArrive) {
    const auto& heroes = Game::HeroesMechanic().Settings();
    const auto& adventures = Game::AdventuresMechanic().Settings();
    const City& city = *Game::Realm().Cities().at(static_cast<int>(heroes.city) - 1);
    // Odysseus alone must reach the needed value in the city where heroes arrive; a hero without
    // the skill would give -1.
    EXPECT_GE(BestValue(adventures.odysseus.id, adventures.skillType, city), adventures.skillValue);
    EXPECT_EQ(SkillsExtensions::Location(adventures.skillType), heroes.location);
    // The cast drops the fraction, so a factor of 2.5 at level 3 gives 7, which would not do for a
    // skill value of 8.
    EXPECT_GE(static_cast<int>(heroes.locationCapFactor * static_cast<float>(heroes.level)), adventures.skillValue);
}

} // namespace
} // namespace Project
