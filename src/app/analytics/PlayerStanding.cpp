/*
 * Gathers a snapshot of the running game by asking the preferences, the city and the session in
 * turn. A part that isn't there leaves its fields at their defaults, so callers need no checks of
 * their own.
 */
#include "app/analytics/PlayerStanding.h"

#include "app/Game.h"
#include "app/session/SessionController.h"
#include "app/store/InAppStoreListener.h"
#include "engine/platform/Preferences.h"
#include "world/cities/City.h"
#include "world/money/AdsController.h"
#include "world/money/GemsController.h"
#include "world/money/MasterOfCoins.h"
#include "world/money/MoneyController.h"
#include "world/money/OfflineIncomeController.h"

namespace Project {

PlayerStanding PlayerStanding::Now() {
    PlayerStanding player;
    player.payer = Use<Preferences>().GetInt(InAppStoreListener::PayerKey);
    if (const auto city = Game::FindCity()) {
        player.cityNumber = city->CityNumber();
        // A city can be without a wallet; money then keeps its default.
        if (const auto& wallet = city->MoneyController()) player.money = wallet->MoneyLeft();
    }
    if (const auto session = Game::FindSessionController()) {
        player.gems = session->GemsController().GemsLeft();
        player.probablyCheater = session->GemsController().ProbablyCheater();
        player.hasManager = session->OfflineIncome().HasManager.Value();
        player.hasLamb = session->MasterOfCoins().HasLamb.Value();
        player.hasNoAds = session->AdsController().HasNoAds();
        // Set only within a session: without one, both this and hasNoAds are false, so neither can
        // be derived from the other.
        player.watchesAds = !player.hasNoAds;
    }
    return player;
}

} // namespace Project
