/*
 * Moves a visitor's payment into the wallet: the facility names the amount, the money controller
 * receives it, and the facility is then told. Enter does this with the values stored at
 * construction and completes at once, while the static Toss needs no state machine.
 */
#include "world/money/TossACoin.h"

#include "app/Game.h"
#include "world/money/MoneyController.h"

namespace Project {

TossACoin::TossACoin(Handle<ITossACoinable> tossACoinable, bool isPremiumToss, float priceFactor, IncomeType incomeType,
                     int context)
    : tossACoinable(std::move(tossACoinable)),
      isPremiumToss(isPremiumToss),
      priceFactor(priceFactor),
      incomeType(incomeType),
      context(context) {}

BigNumber TossACoin::Toss(ITossACoinable& tossACoinable, bool isPremiumToss, float priceFactor, IncomeType incomeType,
                          int context) {
    // Asked for once and reused, so the sums added, reported and returned agree.
    const BigNumber amount = tossACoinable.CoinsToToss(isPremiumToss, priceFactor);
    Game::MoneyController().AddMoney(amount, incomeType, context);
    tossACoinable.OnCoinsTossed(amount, isPremiumToss);
    return amount;
}

void TossACoin::Enter(IStackStateMachine& machine) {
    Toss(*tossACoinable, isPremiumToss, priceFactor, incomeType, context);
    machine.StateCompleted(*this);
}

} // namespace Project
