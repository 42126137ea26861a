/*
 * Plays the facility screens by tapping their buttons and compares the texts shown with the state
 * of the world behind them. Each test starts a game of its own, sets the wallet with SetCoins,
 * works the screen through Tap, then reads the result from the controllers, from Texts or Shown,
 * or from whether a button can still be found. TearDown adds the demand that the game logged no
 * error or exception on the way. The last test needs no game and checks only where the coloured
 * rates change.
 */
#include "app/App.h"
#include "app/Game.h"
#include "app/session/SessionController.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Inspection.h"
#include "game/GameTest.h"
#include "playtest/driver/Snapshot.h"
#include "playtest/driver/Targets.h"
#include "presentation/actionviews/UiActionViewCamera.h"
#include "presentation/camera/CameraController.h"
#include "presentation/ui/UiManager.h"
#include "screens/facilities/Rates.h"
#include "screens/hud/Alarms.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"
#include "world/locations/LocationArchetype.h"
#include "world/locations/LocationInstance.h"
#include "world/lockers/LockersRoom.h"
#include "world/marketing/Marketing.h"
#include "world/money/GemsController.h"
#include "world/money/MasterOfCoins.h"
#include "world/money/MoneyController.h"
#include "world/realm/Realm.h"

namespace {

using namespace Playtest;
using namespace testing;

constexpr auto BuyLevel = "LocationScreen/Main/Grade/Level/Buy";
constexpr auto BuySpots = "LocationScreen/Main/Spots/Buy";

class FacilityScreens : public Testing::GameTest {
protected:
    void SetUp() override { LaunchIntoGame(); }
    void TearDown() override { EXPECT_EQ(game->Errors() + game->Exceptions(), 0); }

    void Tap(std::string_view target) {
        // The wait lets the opened screen or the bought item settle before the next lookup. Tests
        // that must read a value straight after a tap call game->Tap themselves.
        game->Tap(target);
        game->Wait(0.4);
    }

    static void SetCoins(BigNumber coins) {
        // Emptying the wallet first makes the outcome independent of what it held before, whether
        // that was more or less than the sum asked for.
        Game::MoneyController().SpendMoney(Game::MoneyController().MoneyLeft());
        Game::MoneyController().TopUpTo(coins);
    }

    // The index counts from zero and is looked up in the current city at each call, so the same
    // index means the new city's location after a relaunch or a move.
    static LocationInstance& Location(int index) { return *Game::City().LocationsController()->Locations().at(index); }
    static bool IsFilming() { return App::CameraController().ActionViewCamera()->Object().Get<Camera>()->IsEnabled(); }

    /// The shown text's object, if there is one.
    static Handle<SceneObject> Shown(const std::string& text) {
        // The whole text has to match, and the first match wins. Callers use the null result to
        // show that a text is absent.
        for (const ShownText& shown : ShownTexts(true)) {
            if (shown.text == text) return shown.object;
        }
        return nullptr;
    }
};

TEST_F(FacilityScreens, HoldingTheLevelButtonUnlocksSpotsAndCarriesTheScreenIntoTheNextGrade) {
    SetCoins(1e12f);
    Tap("World/Running");
    EXPECT_THAT(Texts(), IsSupersetOf({"Log rollers", "0 lvl", "25 lvl", "Next at 5 lvl", "8.0s"}));
    // The spots are not on sale at level 0; the screen has just announced them for level 5.
    EXPECT_FALSE(FindTarget(BuySpots));

    // Five taps from level 0 land exactly on that threshold, and the purchase then moves the next
    // one to 15.
    for (int i = 0; i < 5; ++i) Tap(BuyLevel);
    EXPECT_EQ(Location(0).Level.Value(), 5);
    Tap(BuySpots);
    EXPECT_EQ(Location(0).CurrentSpotsAmount(), 3);
    EXPECT_TRUE(Shown("Next at 15 lvl"));

    // Holding buys level after level. Passing 25, the end of the first grade, has to replace the
    // "Log rollers" title and offer spots again, all without leaving the screen.
    game->Hold(game->Reach(BuyLevel), 4);
    game->Wait(0.5);
    EXPECT_GT(Location(0).Level.Value(), 25);
    EXPECT_FALSE(Shown("Log rollers"));
    EXPECT_TRUE(FindTarget(BuySpots));
    EXPECT_TRUE(IsFilming());

    // Closing saves, so a crash loses none of it.
    const int level = Location(0).Level.Value();
    Tap("LocationScreen/Close");
    EXPECT_FALSE(IsFilming());
    game->Wait(2);
    // Launching ends the running game without a save, so the level can only come back if closing
    // the screen had stored it. That is why it was copied beforehand.
    LaunchIntoGame();
    EXPECT_EQ(Location(0).Level.Value(), level);
}

TEST_F(FacilityScreens, PagingGoesRoundTheOpenedLocationsAndBuysOnlyForTheOneShown) {
    SetCoins(1e12f);
    Game::GemsController().AddGems(1000);
    // Only the locations at 0 and 2 are open now, so Next has to pass over the one at 1.
    Location(2).Open();
    Tap("World/Running");
    Tap("LocationScreen/Permanent_tab");
    Tap("LocationScreen/Next");
    EXPECT_THAT(Texts(), IsSupersetOf({"Galley", "Break"}));

    // This button lies under Main although Permanent was the open tab before paging, so Next has
    // to bring the first tab back. The permanent purchases below therefore tap their tab again.
    Tap(BuyLevel);
    Tap("LocationScreen/Main/Group_duration/Buy");
    Tap("LocationScreen/Permanent_tab");
    Tap("LocationScreen/Permanent/Coach/Buy");
    Tap("LocationScreen/Permanent/Research/Buy");
    EXPECT_THAT(Texts(), IsSupersetOf({"Hired", "II"}));
    // One number serves as the expected level, tier and research index: 0 for the location paged
    // away from, 1 for the one shown. A purchase that reached both would fail on index 0.
    for (const auto& [index, bought] : {std::pair(0, 0), std::pair(2, 1)}) {
        EXPECT_EQ(Location(index).Level.Value(), bought);
        EXPECT_EQ(Location(index).DurationGrade.Value().tier, bought);
        EXPECT_EQ(Location(index).Archetype()->HasCoach(), bought == 1);
        EXPECT_EQ(Location(index).Archetype()->ResearchGrade.Value().tierIndex, bought);
    }

    // From the last opened location, Next goes round to the first.
    Tap("LocationScreen/Next");
    EXPECT_TRUE(Shown("Running Track"));
    EXPECT_FALSE(Shown("Break"));
}

TEST_F(FacilityScreens, BuyingALocationPaysOnceOffersTheNextAndMarksTheBestAndTheWorst) {
    // The price is read before the purchase, while this location is still the one for sale.
    const BigNumber price = Location(1).Archetype()->PurchaseCost();
    Tap("GameView/Earnings");
    // With a single location open there is nothing to compare, so no row is marked.
    EXPECT_FALSE(Shown("Best"));
    SetCoins(price * 3);
    game->Tap("EarningsScreen/EarningsRow/Buy");
    EXPECT_EQ(Location(1).Status(), LocationAvailabilityStatus::AlreadyOpened);
    // Three prices less one leaves two. The margin of 0.4 of a price allows for income in between,
    // yet still tells this from paying twice, which leaves one, or not at all, which leaves three.
    EXPECT_NEAR(Game::MoneyController().MoneyLeft().ToDouble(), 2 * price.ToDouble(), 0.4 * price.ToDouble());
    game->Step();
    // The row is two levels above its label. The worst earner is expected in the first row and the
    // best in the second.
    EXPECT_EQ(Shown("Worst")->Parent()->Parent()->SiblingIndex(), 0);
    EXPECT_EQ(Shown("Best")->Parent()->Parent()->SiblingIndex(), 1);

    SetCoins(1e12f);
    // The same path now finds the button of the next location on offer.
    Tap("EarningsScreen/EarningsRow/Buy");
    EXPECT_EQ(Location(2).Status(), LocationAvailabilityStatus::AlreadyOpened);
}

TEST_F(FacilityScreens, GatesOpenOneAfterAnotherUntilNoneIsOffered) {
    SetCoins(1e30f);
    Tap("World/Entrance_zone");
    EXPECT_FALSE(FindTarget("EntranceZoneScreen/Gate_3/Buy"));
    // The order matters, since each gate is offered only after the one before it. Gate 1 is open
    // from the start, so five purchases make six.
    for (int gate = 2; gate <= 6; ++gate) Tap("EntranceZoneScreen/Gate_" + std::to_string(gate) + "/Buy");
    EXPECT_EQ(Game::EntranceZone().OpenedEntrancesCount.Value(), 6);
    EXPECT_FALSE(Shown("New gate"));

    // The panel has been shown six times by now, and must still buy only once.
    Tap("EntranceZoneScreen/Gate_1/Upgrade");
    EXPECT_EQ(Game::EntranceZone().Entrances()[0]->Grade.Value().tier, 2);
}

TEST_F(FacilityScreens, TheLastLockersTakeTheButtonAway) {
    SetCoins(1e30f);
    // The room is upgraded directly to one level below the last, leaving a single purchase for the
    // button. The assertion in the loop also ends it should an upgrade be refused.
    LockersRoom& room = Game::LockersRoom();
    while (room.CurrentUpgradeLevel() < room.MaxUpgradeLevel() - 1) ASSERT_TRUE(room.Upgrade());
    Tap("World/Lockers_room");
    Tap("LockersScreen/Size/Buy");
    EXPECT_THAT(Texts(), Contains(MatchesRegex("Level " + std::to_string(room.MaxUpgradeLevel()) + "/.*")));
    EXPECT_FALSE(FindTarget("LockersScreen/Size/Buy"));
}

TEST_F(FacilityScreens, ACampaignHoldsTheChoiceUntilItEnds) {
    SetCoins(1e12f);
    Tap("GameView/Marketing");
    EXPECT_THAT(Texts(), IsSupersetOf({"+ 25%", "3 min"}));
    Tap("MarketingScreen/Prestige/Buy");
    EXPECT_THAT(Texts(), Contains(StartsWith("Level 2/")));

    Tap("MarketingScreen/Campaigns/Heralds");
    Tap("MarketingScreen/Campaigns/Start");
    EXPECT_EQ(Game::Marketing().ActiveCampaignType(), CampaignType::Heralds);
    // Another campaign can still be looked at while one runs: its own bonus is shown, but
    // "Running" takes the place of its duration and Start is gone.
    Tap("MarketingScreen/Campaigns/Actors");
    EXPECT_THAT(Texts(), IsSupersetOf({"+ 50%", "Running"}));
    EXPECT_FALSE(FindTarget("MarketingScreen/Campaigns/Start"));

    Game::Marketing().StopCampaign();
    game->Step();
    EXPECT_THAT(Texts(), IsSupersetOf({"+ 50%", "5 min"}));
    EXPECT_TRUE(FindTarget("MarketingScreen/Campaigns/Start"));
}

TEST_F(FacilityScreens, TheMainViewFollowsTheWalletAndWhatThePlayerOwns) {
    const auto alarm = FindTarget("GameView/Earnings")->object->Find("Alarm")->Get<AlarmElement>();
    const BigNumber price = Game::City().LocationsController()->NextLocationCost.Value();
    // The alarm includes the exact price: it rings with just enough coins and stops when one is
    // spent.
    SetCoins(price);
    EXPECT_TRUE(alarm->InAlarm());
    Game::MoneyController().SpendMoney(1);
    EXPECT_FALSE(alarm->InAlarm());

    Game::MasterOfCoins().PurchaseLamb();
    game->Step();
    EXPECT_FALSE(FindTarget("GameView/Offers/Lamb"));
    EXPECT_TRUE(FindTarget("GameView/Offers/No_ads"));

    EXPECT_FALSE(FindTarget("GameView/More_games"));
    Use<Settings>().links.crossPromotion = "https://example.org/game";
    // The link was set after the main view had been built, so the view is shown again to pick it
    // up.
    UiManager::Instance()->ShowUiElements(UiElementType::GameView);
    game->Step(2);
    Tap("GameView/More_games");
    EXPECT_THAT(Use<Device>().OpenedUrls(), ElementsAre("https://example.org/game"));
}

TEST_F(FacilityScreens, TheScreensServeTheNextCityAfterAMove) {
    SetCoins(1e15f);
    Location(1).Open();
    // Both screens are opened once in the first city, so that the checks after the move also cover
    // screens that have already been bound to an earlier city.
    for (const auto* opener : {"World/Running", "GameView/Earnings"}) {
        Tap(opener);
        game->Back();
        game->Wait(0.4);
    }
    Game::City().GetEntity().Require<CitySettingsComponent>()->relocationScenario = {};
    Game::Realm().PurchaseAndRelocate();
    // The city may be missing during the move, so it is looked up with FindCity and tested first.
    // The session state and the main view are awaited too, because the city alone does not mean
    // the player can act.
    const auto hasArrived = [this] {
        const auto city = Game::FindCity();
        return city && city->CityNumber() == 2 && Game::SessionController().GetSessionState() == SessionState::InGame &&
               game->IsShowing(UiElementType::GameView);
    };
    ASSERT_TRUE(game->WaitUntil(hasArrived, 120));
    game->Wait(3);

    SetCoins(1e6f);
    EXPECT_TRUE(Shown("1 M"));
    Tap("GameView/Earnings");
    Tap("EarningsScreen/EarningsRow/Buy");
    EXPECT_EQ(Location(1).Status(), LocationAvailabilityStatus::AlreadyOpened);
    Tap("EarningsScreen/Close");
    Tap("World/Running");
    Tap(BuyLevel);
    EXPECT_EQ(Location(0).Level.Value(), 1);
}

TEST(Rates, ChangeColourAtTheirThresholds) {
    using enum RateType;
    // Naming the pair type once lets the other samples be bare braces. Of 10 lockers, 6 taken is
    // green, 7 to 9 yellow and 10 red.
    for (const auto& [occupied, rate] : {std::pair(6, Green), {7, Yellow}, {9, Yellow}, {10, Red}})
        EXPECT_EQ(LockersRate().RateFor(occupied, 10), rate) << occupied;
    // Divided by 4, the samples 20 and 28 are 5 and 7 each: yellow begins at 5 and includes 7, and
    // one guest more is red.
    for (const auto& [guests, rate] : {std::pair(19, Green), {20, Yellow}, {28, Yellow}, {29, Red}})
        EXPECT_EQ(EntranceQueuesRate().RateFor(guests, 4), rate) << guests;
    for (const auto& [queue, rate] : {std::pair(3, Green), {4, Yellow}, {6, Yellow}, {7, Red}})
        EXPECT_EQ(EntranceQueueRate().RateFor(queue), rate) << queue;
    for (const auto& [queue, rate] : {std::pair(3, Green), {4, Yellow}, {6, Red}})
        EXPECT_EQ(GymCapacityRate().RateFor(queue), rate) << queue;
    // Yellow runs from one to three times the second argument, both ends included: 100 and 300 are
    // yellow, 301 is red.
    for (const auto& [coins, rate] : {std::pair(99.f, Green), {100, Yellow}, {300, Yellow}, {301, Red}})
        EXPECT_EQ(GuestsFlowRate().RateFor(coins, 100), rate) << coins;
}

} // namespace
