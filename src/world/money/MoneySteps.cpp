/*
 * Lets scenarios top up, test and wait for the player's money. The steps do their work within
 * Enter and report the outcome to the state machine. The triggers subscribe in Enable and fire
 * later through InvokeOnTrigger.
 */
#include "world/money/MoneySteps.h"

#include "app/Game.h"
#include "engine/content/Fields.h"
#include "world/cities/City.h"
#include "world/marketing/Marketing.h"
#include "world/money/MasterOfCoins.h"
#include "world/money/MoneyController.h"
#include "world/realm/Realm.h"

namespace Project {
namespace {

// The comparison is strict: with an amount of 100, a balance of 100 keeps waiting and 101 passes.
// The wallet is looked up at the call, so the stream stays with the one that is current then.
Stream<BigNumber> OnceMoneyExceeds(BigNumber amount) {
    return Game::MoneyController().Money.First([amount](BigNumber money) { return money > amount; });
}

} // namespace

void EnsurePlayerHasEnoughMoney::Describe(Fields& fields) {
    fields("amount", amount);
}

void EnsurePlayerHasEnoughMoney::Enter(IStackStateMachine& machine) {
    Game::MoneyController().TopUpTo(amount);
    machine.StateCompleted(*this);
}

void CheckLambStep::Enter(IStackStateMachine& machine) {
    Game::MasterOfCoins().HasLamb.Value() ? machine.StateFailed(*this) : machine.StateCompleted(*this);
}

void GrantMoneyForHeraldsCampaign::Enter(IStackStateMachine& machine) {
    Game::Marketing().StopCampaign();
    Game::MoneyController().AddMoney(Game::Marketing().GetCampaignCost(CampaignType::Heralds));
    machine.StateCompleted(*this);
}

void EnoughMoneyTrigger::Describe(Fields& fields) {
    fields("amount", amount);
}

void EnoughMoneyTrigger::Enable(Entity&) {
    OnceMoneyExceeds(amount).Subscribe([this] { InvokeOnTrigger(); }).AddTo(*this);
}

void EnoughMoneyForRelocation::Enable(Entity&) {
    const auto next = Game::Realm().NextCity();
    // Without a next city there is no price to wait for, so nothing is subscribed and the trigger
    // stays silent.
    if (next) OnceMoneyExceeds(next->Settings().purchaseCost).Subscribe([this] { InvokeOnTrigger(); }).AddTo(*this);
}

} // namespace Project
