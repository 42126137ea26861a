/*
 * Makes the store's widgets, rows, panels and both store layouts known to the type registry.
 */
#include "screens/store/Register.h"

#include "engine/content/Types.h"
#include "screens/store/OfferPanels.h"
#include "screens/store/ShowStoreButton.h"
#include "screens/store/StoreRows.h"
#include "screens/store/StoreScreens.h"

namespace Project {

void RegisterStore(Types& types) {
    types.Add<ShowStoreButton, StoreLongread, StoreScreen, LambPanel, BuyManagerPanel, NoAdsPanel>();
    types.Add<LambLongreadPurchase, ManagerLongreadPurchase, NoAdsLongreadPurchase, CombosPanel, CombosTitle>();
    types.Add<ConsumableProductPanel, CoinsPurchasePanel, GemsGravityTest>();
    // The two bundles sit in the `Longread` namespace and are registered under explicit names that
    // leave it out.
    types.AddNamed<Longread::ComboManagerLamb>("ComboManagerLamb");
    types.AddNamed<Longread::ComboManagerLambNoAds>("ComboManagerLambNoAds");
}

} // namespace Project
