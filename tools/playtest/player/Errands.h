#pragma once

#include "playtest/player/Hands.h"
#include "playtest/player/Shopping.h"

namespace Playtest {

// What the built-in player does on each screen. An errand with nothing to do takes no time, and may leave a screen
// open.

/// How many of them it could tap the button of.
int Buy(Hands& hands, const std::vector<Purchase>& list);

void ClaimQuests(Hands& hands);
void CollectTents(Hands& hands);
/// The galley, the patron, fast entrance and fast trainings.
void TakePromotions(Hands& hands);
/// Marketing's, the stable's and the VIP campaign.
void RunCampaigns(Hands& hands);
/// Claims adventures, sends teams on new ones, and trains whoever is idle.
void SeeToHeroes(Hands& hands);

} // namespace Playtest
