/*
 * Buys gem packs, lasting products and coins, and checks what the player gets and what outlasts a
 * crash or a lost save. A purchase is a tap on the row's Buy and another on the service's Confirm.
 * What is owned is read from three controllers as one string, so a single comparison covers what
 * was bought and what was not. Further tests follow the tabs, the screen that returns when the
 * store closes, and a second layout.
 */
#include "app/App.h"
#include "app/session/SessionController.h"
#include "app/store/InAppStoreListener.h"
#include "game/store/ShopperTest.h"
#include "presentation/ui/UiManager.h"
#include "presentation/widgets/Toggles.h"
#include "world/cities/City.h"
#include "world/cities/IncomeController.h"
#include "world/money/AdsController.h"
#include "world/money/MasterOfCoins.h"
#include "world/money/MoneyController.h"
#include "world/money/OfflineIncomeController.h"

namespace {

using namespace Playtest;
using namespace testing;

class Store : public Testing::ShopperTest {
protected:
    void Buy(const std::string& row) {
        Tap(row + "/Buy");
        TapDialog("Confirm");
    }

    // The order is fixed and each name ends with a space: the first two products give "manager
    // lamb ", nothing owned gives an empty string. Expected values have to be written in the same
    // form.
    static std::string Owned() {
        return std::string(Game::OfflineIncomeController().HasManager.Value() ? "manager " : "") +
               (Game::MasterOfCoins().HasLamb.Value() ? "lamb " : "") +
               (Game::SessionController().AdsController().HasNoAds() ? "no-ads " : "");
    }

    // The store has to be showing. The result is the name of the first selected tab's object, or
    // an empty string if none is selected.
    static std::string SelectedTab() {
        const auto store = UiManager::Instance()->GetActiveUiElement(UiElementType::Store);
        for (const auto& tab : store->Object().GetAllInChildren<RadioButton>()) {
            if (tab->IsSelected()) return tab->Object().Name();
        }
        return {};
    }
};

TEST_F(Store, GemPacksGiveWhatTheyShowAndSurviveACrash) {
    Tap("GameView/Store");
    for (const std::string pack : {"Handful", "Pouch", "Amphora", "Chest", "Treasury"}) {
        const int before = Gems();
        Buy("Store/Gems/" + pack);
        // The pack's size is taken from the purchase: a rise from 50 to 600 gems would ask for a
        // shown text of "550".
        EXPECT_THAT(Texts(), Contains(std::to_string(Gems() - before))) << pack;
    }
    const int bought = Gems();
    // Launched again without a Quit, so the gems have to be in the save already.
    LaunchIntoGame();
    EXPECT_EQ(Gems(), bought);
}

TEST_F(Store, LastingProductsAreSoldOnceSurviveACrashAndAreRestored) {
    struct Case {
        std::string opener, row, owned;
        int gems;
    };
    // The last three rows sell the single products from offers in the game view, with the same
    // result as in the store.
    const Case cases[] = {
        {"GameView/Store", "Store/Lamb", "lamb ", 300},
        {"GameView/Store", "Store/Manager", "manager ", 0},
        {"GameView/Store", "Store/No_ads", "no-ads ", 0},
        {"GameView/Store", "Store/Combos/Bundles/Manager_and_lamb", "manager lamb ", 300},
        {"GameView/Store", "Store/Combos/Bundles/Everything", "manager lamb no-ads ", 1200},
        {"GameView/Offers/Lamb", "LambOffer/Body", "lamb ", 300},
        {"GameView/Offers/Manager", "ManagerOffer/Body", "manager ", 0},
        {"GameView/Offers/No_ads", "NoAdsOffer/Body", "no-ads ", 0},
    };
    const auto& data = options.launch.dataFolder;
    for (const Case& product : cases) {
        SCOPED_TRACE(product.row);
        // A round starts from a fresh save, so this is a new player's count. After the restore the
        // count is the same again: the products come back, the gems that came with them do not.
        const int gems = Gems();
        Tap(product.opener);
        Buy(product.row);
        EXPECT_EQ(Owned(), product.owned);
        EXPECT_EQ(Gems(), gems + product.gems);
        EXPECT_FALSE(CanTap(product.row + "/Buy"));

        LaunchIntoGame();
        EXPECT_EQ(Owned(), product.owned);

        // The saves go but the receipts stay, which leaves a new player who has paid: nothing is
        // owned until Restore is tapped.
        Kill();
        std::filesystem::remove_all(data / "Saves");
        LaunchIntoGame();
        EXPECT_EQ(Owned(), "");
        Tap("GameView/Settings");
        TapDialog("Restore");
        EXPECT_EQ(Owned(), product.owned);
        game->Back();
        EXPECT_EQ(Gems(), gems);

        // Now the receipts go as well, so the next product starts with nothing owned and nothing
        // to restore.
        Kill();
        std::filesystem::remove_all(data / "Saves");
        std::filesystem::remove(data / "receipts.json");
        LaunchIntoGame();
    }
}

TEST_F(Store, CoinsCostGemsAndAreWorthTheirTime) {
    // 130 gems less the 120 for the amphora leave 10, with which the pouch cannot be bought.
    Game::GemsController().AddGems(130 - Gems());
    Tap("GameView/Store");
    Tap("Store/Coins_tab");
    game->Wait(1);
    // Worked out before the purchase, as coins at hand plus one hour's income. Coins may still
    // come in during the taps, so the wallet has to hold at least this much.
    const BigNumber due = Game::MoneyController().MoneyLeft() + Game::City().IncomeController()->IncomeForHours(1);
    Tap("Store/Coins/Coin_amphora/Buy");
    EXPECT_EQ(Gems(), 10);
    EXPECT_GE(Game::MoneyController().MoneyLeft(), due);
    EXPECT_THAT(Texts(), IsSupersetOf({"15 min", "1 hour", "4 hours"}));
    EXPECT_FALSE(CanTap("Store/Coins/Coin_pouch/Buy"));
}

TEST_F(Store, TabsFollowThePageAndBundlesLeaveWithTheirTab) {
    Tap("GameView/Store");
    for (const std::string tab : {"Coins", "Permanent", "Gems", "Combos"}) {
        Tap("Store/" + tab + "_tab");
        game->Wait(1);
        EXPECT_EQ(SelectedTab(), tab + " tab");
    }
    // Dragging the page from the combos to the permanent products has to change the tab without a
    // tap on it.
    game->Drag({270, 150}, {270, 600}, 0.3);
    EXPECT_EQ(SelectedTab(), "Permanent tab");

    Tap("Store/Combos_tab");
    // The lamb is bought past the store's screen while the combos are open. Their tab then goes,
    // and the selection has to pass to one that remains.
    Game::MasterOfCoins().PurchaseLamb();
    game->Wait(0.2);
    EXPECT_FALSE(CanTap("Store/Combos_tab"));
    EXPECT_EQ(SelectedTab(), "Permanent tab");
}

TEST_F(Store, ClosingItBringsBackTheScreenThatWasOpen) {
    const std::pair<std::string, UiElementType> screens[] = {{"World/Running", UiElementType::Location},
                                                             {"GameView/Marketing", UiElementType::Marketing},
                                                             {"World/Stall_1", UiElementType::Tents}};
    bool byBackKey = false;
    for (const auto& [opener, screen] : screens) {
        // A tent's first tap may only collect its coins.
        for (int tap = 0; tap < 2 && !game->IsShowing(screen); ++tap) Tap(opener);
        Tap("MoneyPanel/Store");
        // The mask drops whatever else is showing, so the comparison demands that the store is the
        // one solo screen and that the earlier one has made way.
        EXPECT_EQ(game->Showing() & UiElementType::SoloOpenScreen, UiElementType::Store) << opener;
        // The exchange hands back the old value and flips the flag: the first and third screens
        // see the store closed by its button, the second by the back key.
        std::exchange(byBackKey, !byBackKey) ? game->Back() : game->Tap("Store/Close");
        game->Wait(0.5);
        EXPECT_EQ(game->Showing() & UiElementType::SoloOpenScreen, screen) << opener;
        // One more step back closes the returned screen too, and its background must go with it.
        game->Back();
        game->Wait(1);
        EXPECT_FALSE(game->IsShowing(UiElementType::SoloOpenScreen | UiElementType::UiBackground));
    }
}

TEST_F(Store, TheTwoPageLayoutShowsOnePageAtATime) {
    const auto store = UiManager::Instance()->InstantiateElement({TemplateRef{"TwoPageStore"}});
    store->Show();
    game->Wait(0.5);
    // "550" belongs to the page of gems and "1 hour" to the page of coins, so finding one without
    // the other tells which page is visible.
    EXPECT_THAT(Texts(), AllOf(Contains("550"), Not(Contains("1 hour"))));
    Tap("TwoPageStore/Coins_tab");
    EXPECT_THAT(Texts(), AllOf(Not(Contains("550")), Contains("1 hour")));
    game->Back();
    EXPECT_FALSE(store->IsShowing());
}

} // namespace
