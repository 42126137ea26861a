/*
 * Reports a rewarded video to the current session's ads controller, and does nothing without a
 * session.
 */
#include "app/ads/RewardedAds.h"

#include "app/Game.h"
#include "app/session/SessionController.h"
#include "world/money/AdsController.h"

namespace Project {

void CountVideoView() {
    if (const auto session = Game::FindSessionController()) session->AdsController().OnAddViewed();
}

} // namespace Project
