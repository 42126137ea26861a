/*
 * Pins down how a location's level and duration tier turn into grades, prices and costs. Two of
 * the tests build the same default curves, and the price test then changes grade 1 in place to
 * show what its factors do.
 */
#include "world/locations/LocationUpgrades.h"

#include <gtest/gtest.h>

namespace Project {
namespace {

LocationUpgradesComponent DefaultCurves() {
    LocationUpgradesComponent curves;
    for (const int start : LocationUpgrade::GradesWithZero) {
        curves.upgrades.push_back({.startLevel = start, .firstUpgradeCost = 100, .startPrice = 10});
    }
    return curves;
}

TEST(LocationUpgrades, LevelsFallIntoGrades) {
    // A grade begins exactly at its start level, so 24 is still grade 0 and 25 is grade 1. Levels
    // below zero fall into grade 0 and those past the last start stay in grade 17.
    const std::pair<int, int> cases[] = {{-1, 0}, {24, 0}, {25, 1}, {999, 13}, {1000, 14}, {2000, 17}, {100'000, 17}};
    for (const auto& [level, grade] : cases) EXPECT_EQ(LocationUpgrade::IndexForLevel(level), grade) << level;
}

TEST(LocationUpgrades, PriceAndCostGrowFromTheStartOfTheGrade) {
    auto curves = DefaultCurves();
    EXPECT_EQ(curves.InfoForLevel(25).cost, 100);
    EXPECT_EQ(curves.InfoForLevel(28).price, 13);
    EXPECT_FLOAT_EQ(curves.InfoForLevel(27).cost.base, 104.04f);
    // Sums the upgrades made at levels 25, 26 and 27 but not 28: 100 + 102 + 104.04. A reversed
    // range costs nothing.
    EXPECT_FLOAT_EQ(curves.TotalUpgradeCost(25, 28).base, 306.04f);
    EXPECT_EQ(curves.TotalUpgradeCost(28, 25), 0);

    LocationUpgrade& grade = curves.upgrades[1];
    grade.gradePriceStep = 5;
    grade.totalGradesFactor = 2;
    grade.gradeUpgradeCostFactor = 3;
    // Two levels into the grade, the price is 10 + 2 * 5 * 2 and the cost 100 * 3 * 3.
    EXPECT_EQ(curves.InfoForLevel(27).price, 30);
    EXPECT_EQ(curves.InfoForLevel(27).cost, 900);
}

TEST(LocationUpgrades, DurationTiersShrinkUpToTheLast) {
    const auto curves = DefaultCurves();
    EXPECT_EQ(curves.GetGradeForTier(-5).rawDuration, 12);
    EXPECT_FLOAT_EQ(curves.GetGradeForTier(1).rawDuration, 11.904f);
    EXPECT_FALSE(curves.GetGradeForTier(49).isFinal);
    EXPECT_FLOAT_EQ(curves.TotalDurationUpgradeCost(0, 2).base, 33.6f);

    // A tier past the end is clamped to 50, the final one.
    const DurationGrade last = curves.GetGradeForTier(60);
    EXPECT_EQ(last.tier, 50);
    EXPECT_TRUE(last.isFinal);
    EXPECT_NEAR(last.rawGroupDelay, 6.69, 0.01);
}

} // namespace
} // namespace Project
