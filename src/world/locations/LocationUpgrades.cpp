/*
 * Holds the balance curves of a location type and works out prices, costs and tiers from them.
 * `Read` checks the loaded rows and fills in what each needs to know about its successor, and the
 * lookups rely on that having been done. The lookups keep no state: each starts from the first
 * value of its grade or tier and grows it step by step.
 */
#include "world/locations/LocationUpgrades.h"

#include "engine/content/Fields.h"

namespace Project {

// Finds the first start above the level and takes the grade before it. With starts at 0, 10 and
// 25, level 10 stops at 25, index 2, and gives grade 1. A level below the first start gives 0, not
// -1.
int LocationUpgrade::IndexForLevel(int level) {
    return std::max(0, static_cast<int>(std::ranges::upper_bound(GradesWithZero, level) - GradesWithZero.begin()) - 1);
}

void LocationUpgrade::Describe(Fields& fields) {
    fields("finalLevel", finalLevel);
    fields.Optional("gradePriceFactor", gradePriceFactor);
    fields.Optional("totalGradesFactor", totalGradesFactor);
    fields.Optional("gradePriceStep", gradePriceStep);
    fields.Optional("gradeUpgradeCostFactor", gradeUpgradeCostFactor);
    fields("firstUpgradeCost", firstUpgradeCost);
    fields("startPrice", startPrice);
}

void SpotsGrade::Describe(Fields& fields) {
    fields("spotsAmount", spotsAmount);
    fields.Optional("requiredLevel", requiredLevel);
    fields.Optional("upgradeCost", upgradeCost);
}

void LocationUpgradesComponent::Describe(Fields& fields) {
    fields.Optional("priceStep", priceStep);
    fields.Optional("upgradeCostFactor", upgradeCostFactor);
    fields("upgrades", upgrades);
    fields.Optional("isGroup", isGroup);
    fields("spotsGrades", spotsGrades);
    fields.Optional("durationUpgradeCost", durationUpgradeCost);
    fields.Optional("durationUpgradeFactor", durationUpgradeFactor);
    fields.Optional("firstTierDuration", firstTierDuration);
    fields.Optional("durationFactor", durationFactor);
    fields.Optional("groupDelay", groupDelay);
    fields.Optional("durationUpgradesCount", durationUpgradesCount);
}

void LocationUpgradesComponent::Read(const Node& node) {
    ReadOnlyComponent::Read(node);
    // The loop below and `IndexForLevel` both count by the grade starts, so every start needs its
    // row.
    if (upgrades.size() != LocationUpgrade::GradesLength) node["upgrades"].Fail("there must be one for every grade");
    // `GetEquipGrade` limits the tier to the last row, which has to exist.
    if (spotsGrades.empty()) node["spotsGrades"].Fail("there must be at least one");

    for (int i = 0; i < LocationUpgrade::GradesLength; ++i) {
        LocationUpgrade& grade = upgrades[i];
        grade.index = i;
        grade.startLevel = LocationUpgrade::GradesWithZero[i];
        grade.isFinal = i + 1 == LocationUpgrade::GradesLength;
        // The last grade has no successor, so its end is not compared with anything. That end
        // serves as the location's highest level.
        if (grade.isFinal) break;
        grade.nextGradePriceFactor = upgrades[i + 1].gradePriceFactor;
        // `IndexForLevel` goes by the starts while `LocationInstance` goes by `finalLevel`, so the
        // two must agree on where a grade ends.
        if (grade.finalLevel != LocationUpgrade::GradesWithZero[i + 1]) {
            node["upgrades"].Fail("each grade must end at the next one's first level");
        }
    }
    for (int i = 0; i < std::ssize(spotsGrades); ++i) {
        SpotsGrade& grade = spotsGrades[i];
        grade.index = i;
        grade.isFinal = i + 1 == std::ssize(spotsGrades);
        // The last tier keeps the default next level and cost, which mean nothing. Check `isFinal`
        // before using them.
        if (grade.isFinal) break;
        grade.nextRequiredLevel = spotsGrades[i + 1].requiredLevel;
        grade.nextUpgradeCost = spotsGrades[i + 1].upgradeCost;
    }
}

float LocationUpgradesComponent::CostFactor(const LocationUpgrade& grade) const {
    return grade.gradeUpgradeCostFactor.value_or(upgradeCostFactor);
}

// The price grows by addition and the cost by multiplication. Two levels into a grade with start
// price 100, step 2, `totalGradesFactor` 3, first cost 50 and cost factor 2, the price is 100 + 6
// * 2 = 112 and the cost 50 * 2 * 2 = 200.
LevelInfo LocationUpgradesComponent::InfoForLevel(int level) const {
    const LocationUpgrade& grade = upgrades[LocationUpgrade::IndexForLevel(level)];
    const int levelsIn = level - grade.startLevel;
    const BigNumber step = grade.gradePriceStep.value_or(priceStep) * grade.totalGradesFactor;

    BigNumber cost = grade.firstUpgradeCost;
    for (int i = 0; i < levelsIn; ++i) cost *= CostFactor(grade);
    return {grade, grade.startPrice + step * static_cast<float>(levelsIn), cost};
}

// Tiers run from 0 to `durationUpgradesCount`, both included. With the default values, tier 2
// lasts 12 * 0.992 * 0.992, about 11.81 seconds, and leaving it costs 12 * 1.8 * 1.8, about 38.88.
DurationGrade LocationUpgradesComponent::GetGradeForTier(int tier) const {
    tier = std::clamp(tier, 0, durationUpgradesCount);
    DurationGrade grade{tier, firstTierDuration, groupDelay, tier >= durationUpgradesCount, durationUpgradeCost};
    for (int i = 0; i < tier; ++i) {
        grade.upgradeCost *= durationUpgradeFactor;
        grade.rawGroupDelay *= durationFactor;
        grade.rawDuration *= durationFactor;
    }
    return grade;
}

const SpotsGrade& LocationUpgradesComponent::GetEquipGrade(int tier) const {
    return spotsGrades[std::clamp(tier, 0, static_cast<int>(spotsGrades.size()) - 1)];
}

// The cost of `levelTo` itself is left out, since it pays for the step beyond. With a first cost
// of 50 and a factor of 2, three levels cost 50 + 100 + 200 = 350. One grade's factor is used
// throughout, so both levels should belong to the same grade's run.
BigNumber LocationUpgradesComponent::TotalUpgradeCost(int levelFrom, int levelTo) const {
    const LocationUpgrade& grade = upgrades[LocationUpgrade::IndexForLevel(levelFrom)];
    BigNumber total;
    BigNumber cost = grade.firstUpgradeCost;
    for (int level = levelFrom; level < levelTo; ++level) {
        total += cost;
        cost *= CostFactor(grade);
    }
    return total;
}

// Adds what it costs to leave each tier before `tierTo`. With the default values, going from 0 to
// 2 costs 12 + 21.6 = 33.6.
BigNumber LocationUpgradesComponent::TotalDurationUpgradeCost(int tierFrom, int tierTo) const {
    BigNumber total;
    for (int tier = tierFrom; tier < tierTo; ++tier) total += GetGradeForTier(tier).upgradeCost;
    return total;
}

} // namespace Project
