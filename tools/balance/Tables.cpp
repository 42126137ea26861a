/*
 * Expands a short recipe into the full balance tables of the game. MakeTables walks the recipe's
 * locations, cities, gates, lockers and prestige, has a helper build the components of each, and
 * files them under a name ending in Balance. The curves are shared and a location or city supplies
 * the scale, so changing one growth number moves many tables. Values are read with at(), so a
 * missing key throws instead of turning into a zero.
 */
#include "Tables.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "world/locations/LevelGrades.h"

namespace Balance {
namespace {

using Project::LevelGradeStarts;

/// The counts that a section of lockers has layouts for.
constexpr int SectionLayouts[] = {2, 4, 6, 10, 12, 18, 24};
// Equal to the last layout, so a section's last row is also a full section.
constexpr int LockersInSection = 24;

template <typename Key>
double Number(const Json& object, Key key) {
    // The key may be a name or an index, since gates are plain arrays. A value that is not a
    // number throws.
    return object.at(key).template get<double>();
}

/// Three digits, so that a price looks chosen rather than computed.
double Rounded(double value) {
    // Zero has no logarithm, so it is returned before the digits are counted. For 12345 the unit
    // is 100 and the result 12300. Negative values are not supported.
    if (value == 0) return 0;
    const double unit = std::pow(10., std::floor(std::log10(value)) - 2);
    return std::round(value / unit) * unit;
}

/// The cost of a row in a table whose first row is free.
double RowCost(const Json& table, int row) {
    // Row 1 costs firstCost itself and growth starts at row 2: with 100 and a growth of 1.5, row 3
    // costs 225.
    return row == 0 ? 0 : Rounded(Number(table, "firstCost") * std::pow(Number(table, "costGrowth"), row - 1));
}

// A grade ends where the next one starts, and the last one ends at the recipe's lastLevel.
int GradeEnd(const Json& levels, std::size_t grade) {
    return grade + 1 < LevelGradeStarts.size() ? LevelGradeStarts[grade + 1] : levels.at("lastLevel").get<int>();
}

/// How many times dearer the level after this one is than the very first.
double LevelCostFactor(const Json& levels, int level) {
    double factor = 1;
    for (std::size_t grade = 0; grade < LevelGradeStarts.size() && LevelGradeStarts[grade] < level; ++grade) {
        const int steps = std::min(level, GradeEnd(levels, grade)) - LevelGradeStarts[grade];
        factor *= std::pow(levels.at("costGrowth").at(grade).get<double>(), steps);
    }
    return factor;
}

// Writes one entry per start level, so costGrowth needs a number for each grade. The start price
// combines the steps climbed so far with the grade's factor: price 10, step 0.1, start 25 and
// factor 2 in grade 1 give 10 * 3.5 * 2 = 70.
Json LevelGrades(const Json& levels, const Json& location) {
    Json grades = Json::array();
    for (std::size_t grade = 0; grade < LevelGradeStarts.size(); ++grade) {
        const int start = LevelGradeStarts[grade];
        const double factor = std::pow(Number(levels, "gradePriceFactor"), static_cast<double>(grade));
        grades.push_back({
            {"finalLevel", GradeEnd(levels, grade)},
            {"gradePriceFactor", levels.at("gradePriceFactor")},
            {"totalGradesFactor", factor},
            {"gradeUpgradeCostFactor", levels.at("costGrowth").at(grade)},
            {"firstUpgradeCost", Number(location, "levelCost") * LevelCostFactor(levels, start)},
            {"startPrice", Number(location, "price") * (1 + Number(levels, "priceStep") * start) * factor},
        });
    }
    return grades;
}

// The location names its plan, a list of pairs of level and number of spots. A tier is priced as
// so many upgrades at its own level: a level cost of 50, a factor of 8 and costInLevels of 3 make
// 1200.
Json SpotsGrades(const Json& recipe, const Json& location) {
    const Json& spots = recipe.at("spots");
    Json grades = Json::array();
    for (const Json& tier : spots.at("plans").at(location.at("spots").get<std::string>())) {
        const double levelCost = Number(location, "levelCost") * LevelCostFactor(recipe.at("levels"), tier.at(0));
        grades.push_back({{"requiredLevel", tier.at(0)},
                          {"spotsAmount", tier.at(1)},
                          {"upgradeCost", Rounded(levelCost * Number(spots, "costInLevels"))}});
    }
    return grades;
}

// The recipe states the price step as a share of the price and the duration cost as a number of
// level upgrades; both become amounts here. Research tiers are the same for all locations.
Json Location(const Json& recipe, const Json& location) {
    Json research = Json::array();
    for (const Json& tier : recipe.at("research"))
        research.push_back({{"priceFactor", tier.at(0)}, {"cost", tier.at(1)}});

    const Json& durations = recipe.at("durations");
    return {
        {"ArchetypeSettingsComponent",
         {{"purchaseCost", location.at("cost")}, {"coachCost", location.at("coach")}, {"researchGrades", research}}},
        {"LocationUpgradesComponent",
         {{"priceStep", Number(location, "price") * Number(recipe.at("levels"), "priceStep")},
          {"upgrades", LevelGrades(recipe.at("levels"), location)},
          {"spotsGrades", SpotsGrades(recipe, location)},
          {"firstTierDuration", location.at("seconds")},
          {"durationUpgradeCost", Number(location, "levelCost") * Number(durations, "costInLevels")},
          {"durationUpgradeFactor", durations.at("costGrowth")},
          {"durationFactor", durations.at("timeFactor")},
          {"durationUpgradesCount", durations.at("tiers")}}},
    };
}

// Takes a gate as a pair of purchase cost and first upgrade cost. The city's factor scales both,
// while growth and guest numbers stay the same in all cities.
Json Gate(const Json& entrances, const Json& gate, double costFactor) {
    return {{"EntranceSettingsComponent",
             {{"cost", Rounded(Number(gate, 0) * costFactor)},
              {"firstUpgradeCost", Rounded(Number(gate, 1) * costFactor)},
              {"upgradeFactor", entrances.at("costGrowth")},
              {"baseGuestsPerMinute", entrances.at("guestsPerMinute")},
              {"guestsPerMinuteDelta", entrances.at("guestsPerTier")}}}};
}

// Starts with one full section, then grows each further section through its layouts: 24, 26, 28,
// 30, 34, 36, 42, 48, 50 and so on. Three sections make 1 + 2 * 7 rows. There must be at least
// two, because the second row's cost is replaced below and at(1) throws without it.
Json LockersRoom(const Json& lockers) {
    Json grades = Json::array();
    const auto add = [&](int count) {
        // The size is read before the row is added, so it is the index of the new row and the
        // first one comes out free.
        grades.push_back({{"lockersCount", count}, {"cost", RowCost(lockers, static_cast<int>(grades.size()))}});
    };
    add(LockersInSection);
    for (int full = 1; full < lockers.at("sections").get<int>(); ++full) {
        for (const int layout : SectionLayouts) add(full * LockersInSection + layout);
    }
    // The opening lesson has the player buy the first row with the coins of the first minute.
    grades.at(1)["cost"] = lockers.at("lessonCost");
    return {{"LockersRoomSettingsComponent", {{"lockersRoomGrades", grades}}}};
}

Json Marketing(const Json& prestige) {
    Json rows = Json::array();
    for (int row = 0; row < prestige.at("levels").get<int>(); ++row) {
        // Guests grow by a fixed amount per row while the price grows by a factor.
        const double guests = Number(prestige, "guestsPerMinute") + Number(prestige, "guestsPerLevel") * row;
        rows.push_back({{"price", RowCost(prestige, row)}, {"guestsPerMinute", guests}});
    }
    return {{"BrandPrestigeSettings", {{"prestige", rows}}}};
}

Json City(const Json& city) {
    return {{"CitySettingsComponent",
             {{"purchaseCost", city.at("cost")},
              {"incomeFactor", city.at("income")},
              {"relativeIncomeFactor", std::lround(Number(city, "income"))}}},
            {"MoneyStatusComponent", {{"money", city.at("coins")}}}};
}

} // namespace

Json MakeTables(const Json& recipe) {
    Json assets;
    const auto add = [&](const std::string& name, const Json& components) {
        // The reference is used up before the next insertion, which may move the members:
        // ordered_json keeps them in a vector.
        Json& blueprint = assets[name + "Balance"] = {{"type", "Blueprint"}, {"abstract", true}};
        blueprint.update(components);
    };

    for (const auto& [name, location] : recipe.at("locations").items()) add(name, Location(recipe, location));
    for (const auto& [name, city] : recipe.at("cities").items()) add(name, City(city));

    // The first city's gates are the plain ones, and every other city has a zone and gates of its own, named after it.
    const Json& entrances = recipe.at("entrances");
    const Json& cities = recipe.at("cities");
    for (const auto& [name, city] : cities.items()) {
        // The first city is the first in the recipe as written, because ordered_json keeps that
        // order. Moving cities around changes which one has the plain names.
        const std::string prefix = name == cities.begin().key() ? "" : name;
        // An income of 100 with an exponent of 0.5 makes gates 10 times dearer; an income of 1
        // leaves them as listed.
        const double costFactor = std::pow(Number(city, "income"), Number(entrances, "incomeExponent"));
        add(prefix + "EntranceZone", {{"EntranceZoneSettingsComponent", {{"entranceFee", entrances.at("fee")}}}});
        if (!prefix.empty())
            assets[prefix + "EntranceZone"] = {{"use", "AnyEntranceZone"}, {"with", {{"city", prefix}}}};
        int number = 0;
        for (const Json& gate : entrances.at("gates")) {
            // Counted up before use, so gates are numbered from 1 in the order of the recipe.
            const std::string gateName = prefix + "Gate" + std::to_string(++number);
            add(gateName, Gate(entrances, gate, costFactor));
            if (!prefix.empty())
                assets[gateName] = {{"use", "AnyGate"}, {"with", {{"city", prefix}, {"number", number}}}};
        }
    }

    add("LockersRoom", LockersRoom(recipe.at("lockers")));
    add("Marketing", Marketing(recipe.at("prestige")));
    return {{"assets", assets}};
}

} // namespace Balance
