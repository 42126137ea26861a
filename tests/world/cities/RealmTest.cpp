/*
 * Follows a game through saving, loading and moving between cities. A move is tested by setting
 * the coins to the price of the next city, calling PurchaseAndRelocate and waiting, since the
 * change of city takes time and may play a farewell first. The tests of failing moves make an
 * autosave beforehand, because loading it is how the game recovers. RealmTest is another name for
 * WorldTest, so the helpers and the check of the log at the end come from there.
 */
#include "world/realm/Realm.h"

#include "app/App.h"
#include "app/cycle/GameCycleController.h"
#include "app/scenarios/Tutorial.h"
#include "app/session/GameState.h"
#include "app/session/SessionController.h"
#include "engine/content/Content.h"
#include "visitors/riders/Stable.h"
#include "world/WorldTest.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"
#include "world/locations/LocationArchetype.h"
#include "world/lockers/LockersRoom.h"
#include "world/marketing/Marketing.h"
#include "world/money/GemsController.h"
#include "world/realm/RealmComponents.h"

namespace Project {
namespace {

using testing::Contains;
using testing::HasSubstr;
using RealmTest = WorldTest;

TEST_F(RealmTest, EverythingBoughtComesBackFromTheSave) {
    OpenUpTo(LocationType::_02_Weightlifting);
    RaiseTo(Running(), 30);
    Running().UpgradeTrainingSpots();
    Running().UpgradeDuration();
    Game::EntranceZone().Entrances()[1]->Open();
    Game::EntranceZone().Entrances()[1]->Upgrade();
    Game::LockersRoom().Upgrade();
    Game::Marketing().UpgradeBrandPrestige();
    Game::GemsController().AddGems(1000);
    Running().Archetype()->BuyCoach();
    Running().Archetype()->UpgradeResearch();
    Running().Archetype()->AddRewardFactor(2);

    // Reads through Game at each call, so the second snapshot describes the loaded session and not
    // the old one. The count of entities catches those that a save loses or doubles.
    const auto snapshot = [] {
        return std::tuple(Wallet().MoneyLeft(), Game::GemsController().GemsLeft(), Locations().OpenedLocationsMask(),
                          Locations().NextLocationCost.Value(), Running().Price.Value(), Running().TrainingDuration(),
                          Running().CurrentSpotsAmount(), Game::EntranceZone().GuestsFlow.Value(),
                          Game::LockersRoom().LockersCount(), Game::Marketing().PedestriansFlow.Value(),
                          Income().TotalIncomePerMinute(), Game::GameState().Realm1().EntitiesCount());
    };
    const auto before = snapshot();
    // Coins can be equal after a minute away because Reload stops at the offer of offline income,
    // before it is paid out.
    Reload(60);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(RealmTest, KFactorIsHowWellGuestsAndRidersFillTheSpots) {
    OpenUpTo(LocationType::_04_Archery);
    const auto stalls = static_cast<float>(Game::Stable().StallsAvailable());
    Income().RecalculateKFactor();
    // With few spots bought so far, the number of current guests equals the number of lockers.
    EXPECT_EQ(Income().NCurrent(), Game::LockersRoom().LockersCount());

    for (const auto& location : Locations().OpenedLocations) {
        RaiseTo(*location, 25);
        // RaiseTo has just filled the wallet, so the loop ends when no further tier can be bought,
        // not for lack of coins.
        while (location->UpgradeTrainingSpots()) {
        }
    }
    const float k = Income().KFactor.Value();
    // Spots now outnumber the people who could fill them. A stall counts double: with 20 guests, 1
    // stall and 44 needed, the factor would be (20 + 2) / 44 = 0.5.
    EXPECT_LT(k, 1);
    EXPECT_FLOAT_EQ(k, (Income().NCurrent() + 2 * stalls) / Income().NNeeded());
    EXPECT_NEAR(Running().IncomePerMinute.Value().ToDouble(),
                Running().MaxGuestsPerMinute() * Running().Price.Value().ToDouble() * k, 0.1);
}

TEST_F(RealmTest, RelocationStartsAfreshButKeepsWhatGemsBought) {
    OpenUpTo(LocationType::_03_Galley);
    RaiseTo(Running(), 10);
    Game::LockersRoom().Upgrade();
    Game::GemsController().AddGems(1000);
    Running().Archetype()->BuyCoach();
    // Puts guests inside and on their way, so that the move has to clear a city in full use.
    SpawnInGym(10);
    SpawnWalkIns(5);
    game->Wait(25);

    // One percent short of the price: the request must be refused at once and the session stay in
    // game.
    SetCoins(Game::Realm().NextCity()->Settings().purchaseCost * 0.99f);
    Game::Realm().PurchaseAndRelocate();
    EXPECT_EQ(Game::SessionController().GetSessionState(), SessionState::InGame);

    Relocate();
    EXPECT_THAT(TakeDesignEvents(), Contains("City02:Relocation"));
    // The first pass looks at the city right after the move, the second at the same city after
    // saving and loading.
    for (int load = 0; load < 2; ++load) {
        EXPECT_EQ(Game::Realm().Cities()[0]->CityStatus(), CityStatus::Completed);
        EXPECT_EQ(Game::City().CityNumber(), 2);
        EXPECT_EQ(Locations().Locations().size(), 10u);
        EXPECT_EQ(Locations().OpenedLocationsMask(), ToFlag(LocationType::_01_Running));
        // Level 0 and the city's income factor alone make the price, so no level from the old city
        // has come along. The coach, bought with gems, has.
        EXPECT_EQ(Running().Price.Value(),
                  Running().Archetype()->Upgrades().InfoForLevel(0).price * Game::City().Settings().incomeFactor);
        EXPECT_EQ(Game::LockersRoom().CurrentUpgradeLevel(), 1);
        EXPECT_TRUE(Running().Archetype()->HasCoach());
        Reload(60);
    }
}

TEST_F(RealmTest, EveryCityCanBeReachedAndTheLastIsTheEnd) {
    while (Game::Realm().NextCityExists()) {
        // A failed assertion inside Relocate leaves only that function. Without this wrapper the
        // loop could go on without end in a city that cannot be left.
        ASSERT_NO_FATAL_FAILURE(Relocate());
        const BigNumber coins = Wallet().MoneyLeft();
        SpawnInGym(1);
        // Reaching a city is not enough: a guest must also be able to train and pay there.
        EXPECT_TRUE(game->WaitUntil([&] { return Wallet().MoneyLeft() > coins; }, 60)) << Game::City().ToString();
    }
    EXPECT_EQ(Game::City().CityNumber(), 9);

    // Ample coins rule out poverty as the reason why nothing is bought in the last city.
    BeRich();
    const BigNumber coins = Wallet().MoneyLeft();
    Game::Realm().PurchaseAndRelocate();
    EXPECT_EQ(Wallet().MoneyLeft(), coins);
}

TEST_F(RealmTest, TheFarewellPlaysBeforeTheCityGoes) {
    Use<Content>().AddText("Farewell.json", R"({ "type": "Blueprint", "TypeComponent": "Scenario",
        "ScenarioStepsComponent": { "triggers": [{ "type": "InstantTrigger" }],
                                    "steps": [{ "type": "WaitInRealTimeScenarioStep", "realSeconds": 3 }] } })");
    SetFarewell({"Farewell"});
    Game::Tutorial().Enable();

    SetCoins(Game::Realm().NextCity()->Settings().purchaseCost);
    Game::Realm().PurchaseAndRelocate();
    // The farewell lasts 3 seconds, so the old city must still stand after 2.5 and the new one
    // after 4.
    game->Wait(2.5);
    EXPECT_EQ(Game::City().CityNumber(), 1);
    game->Wait(1.5);
    EXPECT_EQ(Game::City().CityNumber(), 2);
}

TEST_F(RealmTest, AFailedFarewellDoesNotLetAHalfMovedGameBeSaved) {
    // The scenario forbids saving and then fails, because it looks for an object by a tag that
    // nothing carries. The ban is therefore never lifted by the scenario itself.
    Use<Content>().AddText("Farewell.json", R"({ "type": "Blueprint", "TypeComponent": "Scenario",
        "ScenarioStepsComponent": { "triggers": [{ "type": "InstantTrigger" }], "steps": [
            { "type": "ForbidSaveStep" }, { "type": "InteractWithObject", "inputObjectTag": "Nothing" }] } })");
    SetFarewell({"Farewell"});
    Game::Tutorial().Enable();

    SetCoins(Game::Realm().NextCity()->Settings().purchaseCost);
    Game::Realm().PurchaseAndRelocate();
    // Saving must come back, but not before the move is done. If the ban ended with the failed
    // scenario, the city number could still be 1 here.
    ASSERT_TRUE(game->WaitUntil([] { return App::GameCycleController().ShouldSave(); }, 30));
    EXPECT_EQ(Game::City().CityNumber(), 2);
    EXPECT_EQ(Game::SessionController().GetSessionState(), SessionState::InGame);
}

TEST_F(RealmTest, ASecondRequestIsFreeAndAFailedRelocationReturnsToTheSave) {
    const BigNumber cost = Game::Realm().NextCity()->Settings().purchaseCost;
    SetCoins(cost * 3);
    // Saves the three prices' worth of coins before the next city is spoiled, so the save is sound
    // and shows the balance that must return.
    App::GameCycleController().TryCreateAutoSave(false, false);

    Game::Realm().NextCity()->GetEntity().Require<CitySettingsComponent>()->cityAsset = {"Atlantis"};
    SetFarewell({});
    // Holds the wallet of the old city directly, so the check does not depend on which city Game
    // returns during the move.
    const auto wallet = Game::City().MoneyController();
    Game::Realm().PurchaseAndRelocate();
    Game::Realm().PurchaseAndRelocate();
    // Two requests were made, but one payment leaves 2 of the 3 prices. Loading the save later
    // brings back all 3.
    EXPECT_EQ(wallet->MoneyLeft(), cost * 2);

    ASSERT_TRUE(game->WaitUntil([] { return App::GameCycleController().IsLoading(); }, 30));
    game->WaitUntilLoaded();
    EXPECT_EQ(Game::City().CityNumber(), 1);
    EXPECT_EQ(Wallet().MoneyLeft(), cost * 3);
    EXPECT_THAT(nlohmann::json(TakeReports("GameAnalytics")).dump(), HasSubstr("did not load"));
    // Taking the log here also keeps the expected error from failing the test in TearDown.
    EXPECT_THAT(log.Take(), Contains(HasSubstr("Atlantis")));
}

TEST_F(RealmTest, AnExceptionHalfwayThroughARelocationReturnsToTheSave) {
    SetCoins(Game::Realm().NextCity()->Settings().purchaseCost);
    App::GameCycleController().TryCreateAutoSave(false, false);
    // The statuses of the cities change in the middle of a move, so the exception strikes when the
    // game is neither in the old city nor in the new one.
    Game::Realm().GetEntity().OnChanged<CitiesStatusComponent>().Subscribe([] { throw std::runtime_error("Storm"); });
    SetFarewell({});
    Game::Realm().PurchaseAndRelocate();

    ASSERT_TRUE(game->WaitUntil([] { return App::GameCycleController().IsLoading(); }, 30));
    game->WaitUntilLoaded();
    EXPECT_TRUE(App::GameCycleController().IsSessionActive());
    EXPECT_EQ(Game::City().CityNumber(), 1);
    EXPECT_THAT(log.Take(), Contains(HasSubstr("Storm")));
}

} // namespace
} // namespace Project
