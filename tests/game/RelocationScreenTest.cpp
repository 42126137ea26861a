/*
 * Drives the city pages through Hands, first from the starting city, where a single page lies
 * ahead, and then after moving on until no next city exists. Both tests check which buttons can be
 * tapped at the ends of the list.
 */
#include "playtest/player/Hands.h"
#include "world/WorldTest.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

using Playtest::Hands;
using RelocationScreenTest = WorldTest;

TEST_F(RelocationScreenTest, TheNextCityIsTheLastPageAndItsVoyageCanBeSkipped) {
    Hands hands(*game);
    SetFarewell({});
    ASSERT_TRUE(hands.Open(UiElementType::Relocation, "Cities"));
    EXPECT_FALSE(hands.CanTap("Previous"));
    hands.Tap("Next");
    EXPECT_FALSE(hands.CanTap("Next") || hands.CanTap("Buy"));

    // Buy could not be tapped on this same page a moment ago, so the coins are what enables it.
    BeRich();
    ASSERT_TRUE(hands.Tap("Buy"));
    ASSERT_TRUE(hands.TapWhenItComes("Skip"));
    EXPECT_FALSE(game->IsShowing(UiElementType::RelocationLoading));
    EXPECT_EQ(Game::City().CityNumber(), 2);
}

TEST_F(RelocationScreenTest, BeyondTheLastCityThereIsNothingToBuy) {
    while (Game::Realm().NextCityExists()) ASSERT_NO_FATAL_FAILURE(Relocate());
    Hands hands(*game);
    BeRich();
    ASSERT_TRUE(hands.Open(UiElementType::Relocation, "Cities") && hands.Tap("Next"));
    EXPECT_THAT(hands.TextOf("City/Income"), testing::EndsWith("x?"));
    EXPECT_FALSE(hands.CanTap("Next") || hands.CanTap("Buy"));
    hands.TapOften("Previous", 2);
    EXPECT_EQ(hands.TextOf("City/Name"), "Carthage");
}

} // namespace
} // namespace Project
