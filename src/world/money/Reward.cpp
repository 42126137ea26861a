/*
 * Pays a quest's reward into the wallet that the currency selects, and ignores the amount set for
 * the other one. Coins go to the money controller; any other currency takes the gems path, which
 * plays no sound and logs an analytics event.
 */
#include "world/money/Reward.h"

#include "app/Game.h"
#include "app/analytics/GemEvents.h"
#include "engine/content/Fields.h"
#include "world/money/GemsController.h"
#include "world/money/MoneyController.h"

namespace Project {

void Reward::Describe(Fields& fields) {
    fields.Optional("currency", currency);
    fields.Optional("coins", coins);
    fields.Optional("gems", gems);
}

void Reward::Grant(std::string_view questName) const {
    if (currency == Currency::Coins) return Game::MoneyController().AddMoney(coins);
    Game::GemsController().AddGems(gems, /*silently*/ true);
    // A quest named "Run" is logged as "QuestReward_Run".
    AddGemsEvent("QuestReward", "QuestReward_" + std::string(questName), gems).AutoLog();
}

} // namespace Project
