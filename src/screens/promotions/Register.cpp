/*
 * Adds the promotions panel, the invokers with their indicator and the popups to a type registry.
 * RewardedPopup is abstract, so its concrete subclasses are listed instead.
 */
#include "screens/promotions/Register.h"

#include "engine/content/Types.h"
#include "screens/promotions/PromotionInvokers.h"
#include "screens/promotions/PromotionPopups.h"
#include "screens/promotions/RewardedPromotionsPanel.h"

namespace Project {

void RegisterPromotions(Types& types) {
    types.Add<RewardedPromotionsPanel, GalleyPromotionInvoker, PatronPromotionInvoker>();
    types.Add<FastEntrancePromotionInvoker, FastTrainingsPromotionInvoker, ActivePromotionIndicator>();
    types.Add<GalleyPopup, PatronPopup, PromotionPopup>();
}

} // namespace Project
