/*
 * Applies the rewards of the store's products to the running session. Each `TryApplyPurchase`
 * looks up the session and returns false without one, which leaves the purchase pending until it
 * can be granted. Otherwise it calls the session's controllers and returns true, and the listener
 * saves the game, confirms the purchase and calls `ProceedPurchase`. Bundled gems are added only
 * when a purchase isn't being restored, so restoring can't pay them out again.
 */
#include "app/store/Products.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "app/analytics/GemEvents.h"
#include "app/scenarios/Scenario.h"
#include "app/session/SessionController.h"
#include "core/controllers/ECF.h"
#include "engine/content/Fields.h"
#include "world/money/AdsController.h"
#include "world/money/GemsController.h"
#include "world/money/MasterOfCoins.h"
#include "world/money/OfflineIncomeController.h"

namespace Project {

namespace {

// The origin and the amount form the event's label: 100 gems from "GemsPack" are logged as
// "InApp_GemsPack_100".
void GrantGems(SessionController& session, int gems, std::string_view origin) {
    session.GemsController().AddGems(gems, /*silently=*/true);
    AddGemsEvent("InApp", fmt::format("InApp_{}_{}", origin, gems), gems).AutoLog();
}

} // namespace

void DiamondsPack::Describe(Fields& fields) {
    // The base's fields are read first; without this call the product type would stay at its
    // default.
    InAppPurchaseConfig::Describe(fields);
    fields.Optional("amount", amount);
}

// The flag is ignored: a late delivery of gems still owes them to the player.
bool DiamondsPack::TryApplyPurchase(bool) const {
    const auto session = Game::FindSessionController();
    if (!session) return false;
    GrantGems(*session, amount, "GemsPack");
    return true;
}

bool ManagerInApp::TryApplyPurchase(bool) const {
    const auto session = Game::FindSessionController();
    if (!session || session->OfflineIncome().HasManager.Value()) return false;
    session->OfflineIncome().PurchaseManager();
    return true;
}

void InAppWithScenario::Describe(Fields& fields) {
    InAppPurchaseConfig::Describe(fields);
    fields.Optional("launchScenarioAfterPurchasing", launchScenarioAfterPurchasing);
    fields.Optional("scenarioConfig", scenarioConfig);
}

void InAppWithScenario::ProceedPurchase(bool isRestoring) const {
    if (isRestoring || !launchScenarioAfterPurchasing || !scenarioConfig) return;
    // The scenario is built in the game's temporary dimension. If the blueprint yields something
    // other than a `Scenario`, the cast gives null and nothing starts.
    Dimension& temporary = DimensionsUtility::GetDimension(DimensionName::GameTemp);
    const auto scenario =
        std::dynamic_pointer_cast<Scenario>(ECF::CreateWithEntityBuilder(scenarioConfig.id, temporary));
    if (scenario) scenario->Initialize();
}

bool NoAdsInApp::TryApplyPurchase(bool) const {
    const auto session = Game::FindSessionController();
    if (!session || session->AdsController().HasNoAds()) return false;
    session->AdsController().PurchaseNoAds();
    return true;
}

void InAppWithGems::Describe(Fields& fields) {
    InAppWithScenario::Describe(fields);
    fields.Optional("gems", gems);
}

bool LambInApp::TryApplyPurchase(bool isRestoring) const {
    const auto session = Game::FindSessionController();
    if (!session || session->MasterOfCoins().HasLamb.Value()) return false;
    session->MasterOfCoins().PurchaseLamb();
    // Restoring brings back the lamb alone. A new purchase with the default 300 gems is logged as
    // "InApp_WithLamb_300".
    if (!isRestoring) GrantGems(*session, gems, "WithLamb");
    return true;
}

bool ComboManagerLamb::TryApplyPurchase(bool isRestoring) const {
    const auto session = Game::FindSessionController();
    // Ownership isn't checked, so the calls below also run for parts the player already has, and
    // again on every restore. They must stay harmless when repeated.
    if (!session) return false;
    session->MasterOfCoins().PurchaseLamb();
    session->OfflineIncome().PurchaseManager();
    if (!isRestoring) GrantGems(*session, gems, "WithComboManagerLamb");
    return true;
}

bool ComboManagerLambNoAds::TryApplyPurchase(bool isRestoring) const {
    const auto session = Game::FindSessionController();
    if (!session) return false;
    session->MasterOfCoins().PurchaseLamb();
    session->OfflineIncome().PurchaseManager();
    session->AdsController().PurchaseNoAds();
    // Gems follow the same rule as in the smaller bundles, with a default of 1200.
    if (!isRestoring) GrantGems(*session, gems, "WithComboManagerLambNoAds");
    return true;
}

} // namespace Project
