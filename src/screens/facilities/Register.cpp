/*
 * Adds the element types of the facility screens to the `Types` registry that the caller passes
 * in, in groups that roughly follow the screens. The registry is changed in place and nothing is
 * returned or kept here. A new type has to be named in one of the `Add` lists to be registered by
 * this function.
 */
#include "screens/facilities/Register.h"

#include "engine/content/Types.h"
#include "screens/facilities/CampaignsPanel.h"
#include "screens/facilities/CloseUps.h"
#include "screens/facilities/EarningsScreen.h"
#include "screens/facilities/EntranceZoneScreen.h"
#include "screens/facilities/LocationEarningsPanel.h"
#include "screens/facilities/LocationInfoPanels.h"
#include "screens/facilities/LocationScreen.h"
#include "screens/facilities/LocationUpgradePanels.h"
#include "screens/facilities/LockersScreen.h"
#include "screens/facilities/MarketingScreen.h"
#include "screens/facilities/PermanentPanels.h"
#include "screens/facilities/Rates.h"

namespace Project {

void RegisterFacilityScreens(Types& types) {
    types.Add<LocationGenericUiScreen, LocationMainSection, LocationActionView, LocationRewardPanel,
              LocationIncomePanel>();
    types.Add<GradeInfoPanel, LocationUpgradeLevel, LocationLevelPanel, UpgradeEquipElement, UpgradeDurationElement>();
    types.Add<CoachPanel, ResearchPanel>();
    types.Add<EntranceZoneScreen, EntrancePanel, LockersRoomScreen, LockersUpgradePanel, LockersRoomActionView>();
    types.Add<MarketingScreen, BrandPrestigePanel, CampaignsPanel, CampaignElement>();
    types.Add<EarningsScreen, EarningsPanel, LocationEarningsPanel>();
    // `RateIndicator` is not in the list: it is the shared base of the five indicators that follow
    // `Rate`.
    types.Add<Rate, EntranceQueueRate, EntranceQueuesRate, GuestsFlowRate, GymCapacityRate, LockersRate>();
}

} // namespace Project
