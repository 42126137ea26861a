/*
 * Adds the stable's upgrade and campaign panels and the parts of its close-up to a type registry.
 */
#include "screens/stable/Register.h"

#include "engine/content/Types.h"
#include "screens/stable/StableCloseUp.h"
#include "screens/stable/StablePanels.h"

namespace Project {

void RegisterStableScreen(Types& types) {
    types.Add<StableUpgradePanel, StableCampaignPanel>();
    types.Add<StableActionView, StableActionViewBehaviour, StableActionActivator, PreviewRider>();
}

} // namespace Project
