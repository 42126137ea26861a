/*
 * Buys products through the checkout of a running game and checks what the player gets, what
 * analytics hear and what survives a crash. The rule behind most tests is that a purchase stays
 * pending until a save holds it, and is granted exactly once however the game is cut off in
 * between. Tests break off at a chosen moment, launch again and count gems against the number at
 * the start. The last tests go through the product list itself.
 */
#include "app/App.h"
#include "app/Game.h"
#include "app/analytics/PlayerStanding.h"
#include "app/cycle/GameCycleController.h"
#include "app/saves/AllSavesController.h"
#include "app/saves/SaveFailures.h"
#include "app/store/InAppStoreListener.h"
#include "app/store/Products.h"
#include "game/GameTest.h"
#include "playtest/driver/Targets.h"

namespace {

using namespace Project;
using namespace testing;
namespace fs = std::filesystem;

constexpr auto Pack = "gems_pouch";

class InAppStore : public Testing::GameTest {
protected:
    // The autosave gives later launches a game from before any purchase to return to. Gems are
    // counted from this point, so a test compares gains and not totals.
    InAppStore() {
        LaunchIntoGame();
        App::GameCycleController().TryCreateAutoSave(false, false);
        gemsAtStart = PlayerStanding::Now().gems;
        packGems = Load<DiamondsPack>(Pack)->amount;
    }

    // Also used for purchases that are refused, so it doesn't check that a checkout opened.
    void OpenCheckout(const std::string& productId) {
        App::InApps().InitiatePurchase(productId, "Test");
        game->Wait(0.5);
    }

    void Buy(const std::string& productId) {
        OpenCheckout(productId);
        game->Tap("Checkout/Confirm");
        game->Wait(0.5);
    }

    /// Stops in the frame in which the gems arrive, before the purchase's save.
    void BuyPackUntilGranted() {
        OpenCheckout(Pack);
        game->Tap("Checkout/Confirm");
        // A fatal assertion in a helper leaves only the helper; the test that called it still goes
        // on.
        ASSERT_TRUE(game->WaitUntil([this] { return GemsGained() > 0; }, 1));
    }

    int GemsGained() const { return PlayerStanding::Now().gems - gemsAtStart; }

    // Launches without quitting first. The first launch may deliver a pending purchase; the second
    // shows whether that was saved, and that it isn't delivered again. Gems lost or granted twice
    // would both change the result.
    int GemsGainedAfterTwoCrashes() {
        LaunchIntoGame();
        LaunchIntoGame();
        return GemsGained();
    }

    int gemsAtStart = 0;
    int packGems = 0;
};

TEST_F(InAppStore, APurchaseIsGrantedSavedAndReported) {
    // Throws away what was reported up to now, so that the counts and positions below concern this
    // purchase alone.
    TakeReports("AppsFlyer");
    TakeReports("GameAnalytics");
    Buy(Pack);
    EXPECT_EQ(GemsGained(), packGems);
    EXPECT_EQ(PlayerStanding::Now().payer, 1);

    const auto reports = TakeReports("GameAnalytics");
    ASSERT_THAT(reports, SizeIs(3));
    EXPECT_EQ(reports[0]["name"], "InApps:Initiated:gems_pouch:Test");
    EXPECT_EQ(reports[1]["name"], "InApps:Completed:gems_pouch:Test");
    // GameAnalytics gets the price in cents and AppsFlyer in whole units: 499 and 4.99 for a pack
    // at 4.99.
    EXPECT_EQ(reports[2]["amount"], App::InApps().GetProduct(Pack)->price.cents);
    EXPECT_THAT(reports[2]["receipt"]["data"].get<std::string>(), HasSubstr(Pack));
    EXPECT_EQ(TakeReports("AppsFlyer").at(0)["parameters"]["af_revenue"],
              App::InApps().GetProduct(Pack)->price.Amount());

    // A gem pack can be bought again, so two real purchases must not be mistaken for one delivered
    // twice.
    Buy(Pack);
    EXPECT_EQ(GemsGainedAfterTwoCrashes(), 2 * packGems);
}

TEST_F(InAppStore, EachServiceHearsOfAPurchaseUnderItsOwnNames) {
    TakeReports("AppMetrica");
    TakeReports("Facebook");
    Buy(Pack);
    Buy("lamb");
    const int lambGems = Load<LambInApp>("lamb")->gems;

    std::vector<std::string> inApps, paid, gems, revenues;
    // Sorts the AppMetrica reports into one list for each kind and passes over the rest, so that
    // unrelated events between them don't matter. Order still counts within each list.
    for (const auto& report : TakeReports("AppMetrica")) {
        if (report["call"] == "revenue") {
            revenues.push_back(fmt::format("{} {} {}", report["productId"].get<std::string>(),
                                           report["price"].get<std::string>(), report["currency"].get<std::string>()));
            continue;
        }
        const auto& parameters = report["parameters"];
        if (report["name"] == "InApps") {
            inApps.push_back(fmt::format("{} {} {}", parameters["Status"].get<std::string>(),
                                         parameters["Product"].get<std::string>(),
                                         parameters["Context"].get<std::string>()));
        } else if (report["name"] == "payment_succeed") {
            paid.push_back(fmt::format("{} {} {} {}", parameters["inapp_id"].get<std::string>(),
                                       parameters["inapp_type"].get<std::string>(), parameters["price"].dump(),
                                       parameters["currency"].get<std::string>()));
        } else if (report["name"] == "hard_currency") {
            gems.push_back(fmt::format("{} {}", parameters["item_id"].get<std::string>(), parameters["value"].dump()));
        }
    }
    EXPECT_THAT(inApps, ElementsAre("Initiated gems_pouch Test", "Completed gems_pouch Test", "Initiated lamb Test",
                                    "Completed lamb Test"));
    // Gem packs count as hard currency; anything else is named by its product.
    EXPECT_THAT(paid, ElementsAre("gems_pouch hard 4.99 USD", "lamb lamb 6.99 USD"));
    // The amount appears both in the item's name and as its value: a pack of 100 would read
    // "InApp_GemsPack_100 100".
    EXPECT_THAT(gems, ElementsAre(fmt::format("InApp_GemsPack_{0} {0}", packGems),
                                  fmt::format("InApp_WithLamb_{0} {0}", lambGems)));
    EXPECT_THAT(revenues, ElementsAre("gems_pouch 4.99 USD", "lamb 6.99 USD"));

    const auto purchases = TakeReports("Facebook");
    ASSERT_THAT(purchases, SizeIs(2));
    EXPECT_EQ(purchases[1]["call"], "purchase");
    EXPECT_EQ(purchases[1]["parameters"]["productId"], "lamb");
}

TEST_F(InAppStore, APurchaseThatNeverStartsOrIsCancelledSaysWhy) {
    TakeDesignEvents();
    OpenCheckout("nothing");
    // While saving is forbidden a purchase can't even begin, because its result could not be
    // saved. Saving is allowed again before the third attempt, which opens and is then cancelled
    // with Back.
    App::GameCycleController().ForbidSave();
    OpenCheckout(Pack);
    App::GameCycleController().AllowSave();
    OpenCheckout(Pack);
    game->Back();
    game->Wait(0.5);

    EXPECT_EQ(GemsGained(), 0);
    EXPECT_FALSE(Playtest::FindTarget("Checkout/Confirm"));
    // Each attempt leaves its own reason, in order. Only the last one has an Initiated event
    // before it.
    EXPECT_THAT(TakeDesignEvents(),
                ElementsAre("InApps:NotAvailableProduct:nothing", "InApps:CantInitiate:gems_pouch:Test",
                            "InApps:Initiated:gems_pouch:Test", "InApps:Failed:UserCancelled:gems_pouch"));
}

TEST_F(InAppStore, APurchaseCutOffBeforeItsSaveIsGrantedExactlyOnce) {
    // The game ends between the grant and its save, so the gems are gone with it and have to come
    // from the pending purchase at the next launch.
    BuyPackUntilGranted();
    EXPECT_EQ(GemsGainedAfterTwoCrashes(), packGems);
}

TEST_F(InAppStore, QuittingBeforeThePurchasesOwnSaveDoesNotGrantItTwice) {
    BuyPackUntilGranted();
    // Closed properly rather than cut off, the game could have the gems in its save while the
    // purchase is still pending. Delivering it again must then add nothing.
    game->Quit();
    EXPECT_EQ(GemsGainedAfterTwoCrashes(), packGems);
}

TEST_F(InAppStore, AReloadBeforeThePurchasesSaveGrantsItInTheLoadedGame) {
    BuyPackUntilGranted();
    // Here the process lives on and only the game is replaced, so the delivery can't count on a
    // new launch, nor on gems granted to the game that is gone.
    App::GameCycleController().Continue();
    game->WaitUntilLoaded();
    game->Wait(1);
    EXPECT_EQ(GemsGained(), packGems);
    EXPECT_EQ(GemsGainedAfterTwoCrashes(), packGems);
}

TEST_F(InAppStore, APurchaseWhoseSaveFailsStaysPendingUntilASaveHoldsIt) {
    // A folder in place of the temporary file makes each autosave fail, while the existing
    // autosave stays as it was.
    const fs::path obstacle = AllSavesController::PathOf("autosave").string() + ".tmp";
    fs::create_directory(obstacle);
    Buy(Pack);
    EXPECT_THAT(log.Take(), Not(IsEmpty()));
    EXPECT_EQ(Use<SaveFailures>().Failure().Value(), SaveFailure::Unknown);
    // The gems are already in the running game though no save holds them, so a second delivery
    // must not add more. The receipt has to stay: without it, a crash now would lose the purchase.
    Use<StoreService>().RedeliverPendingPurchases();
    game->Wait(0.5);
    EXPECT_EQ(GemsGained(), packGems);
    EXPECT_TRUE(App::InApps().GetProduct(Pack)->HasReceipt());

    fs::remove(obstacle);
    // The game tries again by itself.
    game->Wait(61);
    // The receipt is let go only once a save has succeeded, and the two launches then prove that
    // the save really holds the gems.
    EXPECT_FALSE(App::InApps().GetProduct(Pack)->HasReceipt());
    EXPECT_EQ(GemsGainedAfterTwoCrashes(), packGems);
}

TEST_F(InAppStore, ADeliveryWaitsUntilTheGameMaySaveAndIsNotTakenForAnotherPurchase) {
    OpenCheckout("lamb");
    // Forbidden after the checkout has opened, so the payment goes through but its delivery has to
    // wait.
    App::GameCycleController().ForbidSave();
    game->Tap("Checkout/Confirm");
    game->Wait(1);
    EXPECT_FALSE(PlayerStanding::Now().hasLamb);

    TakeDesignEvents();
    App::GameCycleController().AllowSave();
    // The lamb arrives while the pack's checkout is open. It must be granted as the lamb, and the
    // pack, which nobody has confirmed, must not be reported as completed.
    OpenCheckout(Pack);
    EXPECT_TRUE(PlayerStanding::Now().hasLamb);
    EXPECT_THAT(TakeDesignEvents(), Each(Not(HasSubstr("Completed"))));
}

TEST_F(InAppStore, EachLastingProductGrantsItsPartsAndIsRestoredWithoutItsGems) {
    struct Case {
        const char* productId;
        bool manager, lamb, noAds;
    };
    for (const Case& expected :
         {Case{"manager", true, false, false}, Case{"lamb", false, true, false}, Case{"no_ads", false, false, true},
          Case{"combo_manager_lamb", true, true, false}, Case{"combo_everything", true, true, true}}) {
        SCOPED_TRACE(expected.productId);
        const auto expectOwned = [&] {
            const PlayerStanding player = PlayerStanding::Now();
            EXPECT_THAT(std::tuple(player.hasManager, player.hasLamb, player.hasNoAds),
                        FieldsAre(expected.manager, expected.lamb, expected.noAds));
        };
        // The game is ended before its folder is emptied, so it can't write there any more. Each
        // product then starts with a new player, whose gems again equal gemsAtStart.
        Kill();
        fs::remove_all(folder.Path());
        LaunchIntoGame();
        Buy(expected.productId);
        expectOwned();
        // The cast gives null for a product that brings no gems, and the expected gain is then 0.
        const auto withGems = std::dynamic_pointer_cast<InAppWithGems>(App::InApps().GetConfig(expected.productId));
        EXPECT_EQ(GemsGained(), withGems ? withGems->gems : 0);

        Kill();
        // Only the saves go, so the new game owns nothing until the purchases are restored.
        // Restoring gives back the lasting parts at once, without a wait, but not the gems;
        // otherwise each restore would hand them out again.
        fs::remove_all(folder.Path() / "Saves");
        LaunchIntoGame();
        App::InApps().RestorePurchases();
        expectOwned();
        EXPECT_EQ(GemsGained(), 0);
    }
}

TEST_F(InAppStore, EveryProductIsOnSale) {
    for (const std::string& id : Load<InAppsList>("InApps")->GetValues()) {
        EXPECT_TRUE(App::InApps().GetProduct(id)->availableToPurchase) << id;
        // Holds the ids to a rule that works both ways: a product has "gems" in its id exactly
        // when it is a gem pack. One that merely includes gems, such as the lamb, must not.
        const bool isPack = std::dynamic_pointer_cast<DiamondsPack>(App::InApps().GetConfig(id)) != nullptr;
        EXPECT_EQ(id.find("gems") != std::string::npos, isPack) << id;
    }
}

} // namespace
