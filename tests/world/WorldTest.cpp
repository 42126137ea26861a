/*
 * Implements the helpers that the world tests share. SetUp launches a game and empties the city,
 * so that guests come only when a test spawns them, and TearDown fails a test that leaves messages
 * in the log. Reload and Relocate begin a new session or city, and therefore stop the guest
 * generator again. Several helpers step the game before they return, because looks and guests need
 * some frames to appear.
 */
#include "world/WorldTest.h"

#include "app/session/GameState.h"
#include "app/session/SessionController.h"
#include "visitors/guests/GuestGenerator.h"
#include "world/locations/GradeBehaviour.h"
#include "world/locations/LocationBehaviour.h"
#include "world/realm/Realm.h"
#include "world/spots/TrainingSpotBehaviour.h"

namespace Project {

// GoogleTest finds this function through argument-dependent lookup, so it must stay in the
// namespace of BigNumber.
void PrintTo(BigNumber amount, std::ostream* out) {
    *out << amount.ToJson();
}

void WorldTest::SetUp() {
    LaunchIntoGame();
    // Take also empties the log, so TearDown judges only what came after the launch.
    ASSERT_THAT(log.Take(), testing::IsEmpty());
    EmptyTheCity();
}

void WorldTest::EmptyTheCity() {
    // Stopping the generator does not remove guests who have already come, so those are disabled
    // afterwards.
    Game::GuestGenerator().StopGenerator();
    for (const auto& guest : Game::GameState().Temp().GetEntitiesByType(TypeAlias::Guest)) guest->Disable();
}

void WorldTest::TearDown() {
    // A test that provokes an error has to take it from the log itself before it ends.
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

void WorldTest::Reload(double secondsAway) {
    game->Quit();
    Kill(secondsAway);
    Launch();
    Game::GuestGenerator().StopGenerator();
}

void WorldTest::OpenUpTo(LocationType last) {
    for (const auto& location : Locations().Locations()) {
        if (location->LocationType() <= last) location->Open();
    }
    game->Step(3);
}

std::vector<std::shared_ptr<Guest>> WorldTest::SpawnInGym(int count) {
    std::vector<std::shared_ptr<Guest>> guests;
    while (std::ssize(guests) < count) guests.push_back(Game::GuestGenerator().SpawnInGym());
    game->Step(2);
    return guests;
}

void WorldTest::SpawnWalkIns(int count) {
    for (int i = 0; i < count; ++i) Game::GuestGenerator().SpawnWalkIn();
}

int WorldTest::GuestsAlive() {
    return static_cast<int>(Game::GameState().Temp().GetEntitiesByType(TypeAlias::Guest).size());
}

void WorldTest::SetFarewell(const BlueprintRef& scenario) {
    Game::City().GetEntity().Require<CitySettingsComponent>()->relocationScenario = scenario;
}

void WorldTest::Relocate() {
    SetFarewell({});
    const auto next = Game::Realm().NextCity();
    SetCoins(next->Settings().purchaseCost);
    Game::Realm().PurchaseAndRelocate();
    const auto arrived = [] { return Game::SessionController().GetSessionState() == SessionState::InGame; };
    ASSERT_TRUE(game->WaitUntil(arrived, 30));
    // A refused purchase would leave the session in game and end the wait at once, so the city
    // itself is compared as well.
    ASSERT_EQ(Game::FindCity(), next);
    Game::GuestGenerator().StopGenerator();
}

const std::vector<Handle<TrainingSpotBehaviour>>& WorldTest::SpotsOf(const LocationInstance& location) {
    // The list belongs to the look standing now. Ask again after an upgrade that brings a new
    // look.
    return location.LocationBehaviour()->CurrentGrade().As<IndividualGradeBehaviour>()->trainingSpots;
}

int WorldTest::OccupiedSpots(const LocationInstance& location) {
    return static_cast<int>(
        std::ranges::count(SpotsOf(location), TrainingSpotState::Occupied, &TrainingSpotBehaviour::SpotState));
}

void WorldTest::SetCoins(BigNumber amount) {
    // Spending the whole balance first makes the result exact, whatever was there before.
    Wallet().SpendMoney(Wallet().MoneyLeft());
    Wallet().AddMoney(amount);
}

// A refused upgrade ends the loop through the assertion, but leaves only this function; the
// calling test runs on.
void WorldTest::RaiseTo(LocationInstance& location, int level) {
    BeRich();
    while (location.Level.Value() < level) ASSERT_TRUE(location.UpgradeLevel());
}

} // namespace Project
