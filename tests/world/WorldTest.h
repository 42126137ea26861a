#pragma once

#include "app/Game.h"
#include "game/GameTest.h"
#include "world/cities/City.h"
#include "world/cities/IncomeController.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationInstance.h"
#include "world/money/MoneyController.h"

namespace Project {

class Guest;
class TrainingSpotBehaviour;

/// Shows an amount in a failed expectation.
void PrintTo(BigNumber amount, std::ostream* out);

/// A new game in the first city, in which nobody arrives unless a test wants them to. Logged errors fail the test.
class WorldTest : public Testing::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Saves, stays away and loads again, up to the offer of offline income.
    void Reload(double secondsAway);
    /// Opens the locations in order, up to this one, and waits for their looks.
    void OpenUpTo(LocationType last);
    /// Guests who are inside already and look for a training as soon as they have their bodies.
    std::vector<std::shared_ptr<Guest>> SpawnInGym(int count);
    /// Guests on their way to the gates.
    static void SpawnWalkIns(int count);
    static void EmptyTheCity();
    static int GuestsAlive();
    static void SetFarewell(const BlueprintRef& scenario);
    /// Moves to the next city without a farewell.
    void Relocate();

    static MoneyController& Wallet() { return Game::MoneyController(); }
    static IncomeController& Income() { return *Game::City().IncomeController(); }
    static LocationsController& Locations() { return *Game::City().LocationsController(); }
    static LocationInstance& Location(LocationType type) { return *Locations().GetLocationInstance(type); }
    static LocationInstance& Running() { return Location(LocationType::_01_Running); }
    static const std::vector<Handle<TrainingSpotBehaviour>>& SpotsOf(const LocationInstance& location);
    static int OccupiedSpots(const LocationInstance& location);

    static void SetCoins(BigNumber amount);
    static void BeRich() { SetCoins({1, NumberGrade::Vigintillions}); }
    static void RaiseTo(LocationInstance& location, int level);
};

} // namespace Project
