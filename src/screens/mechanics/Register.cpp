/*
 * Adds the tent, quest and VIP campaign elements to the given registry; TentUpgradePanel is
 * abstract, so its two subclasses are added in its place.
 */
#include "screens/mechanics/Register.h"

#include "engine/content/Types.h"
#include "screens/mechanics/QuestsScreen.h"
#include "screens/mechanics/TentPanels.h"
#include "screens/mechanics/TentsScreen.h"
#include "screens/mechanics/VipCampaignPanel.h"

namespace Project {

void RegisterMechanicScreens(Types& types) {
    types.Add<TentsScreen, TentPanel, UnlockTentPanel, TentIncomePanel, TentIntervalPanel>();
    types.Add<QuestsScreen, QuestPanel, VipCampaignPanel, VipCampaignButton>();
}

} // namespace Project
