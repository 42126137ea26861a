/*
 * Adds the analytics, advertising and store types to the table given by `RegisterApp`. They are
 * grouped by area, with one `Add` call for each, so a new type belongs in the call of its area.
 */
#include "app/RegisterServices.h"

#include "app/ads/Consent.h"
#include "app/ads/EditorRewardedAdsController.h"
#include "app/ads/IronSourceSettings.h"
#include "app/ads/UrlButton.h"
#include "app/analytics/GameAnalyticsController.h"
#include "app/analytics/SendShowScreenEventShowHandler.h"
#include "app/analytics/TutorialEvents.h"
#include "app/store/InAppsController.h"
#include "app/store/Products.h"
#include "core/serialization/RegisterAliases.h"

namespace Project {

void RegisterAppServices(Types& types) {
    types.Add<GameAnalyticsController, SendShowScreenEventShowHandler, SendGenericTutorialEvent,
              SendCloseLockersTutorialEvent, SendCloseRunningTutorialEvent, SendTutorialCompletedEvent>();
    types.Add<ConsentDialog, ConsentStep, DebugRewardedAdScreen, IronSourceSettings, UrlButton>();
    types.Add<InAppsList, DiamondsPack, LambInApp, ManagerInApp, NoAdsInApp, ComboManagerLamb, ComboManagerLambNoAds,
              RestorePurchasesStep>();
    // The store controller is the one type here that goes through `RegisterAliases` instead of
    // `Add`.
    RegisterAliases<InAppsController>(types);
}

} // namespace Project
