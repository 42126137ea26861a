#pragma once

#include "core/states/StackState.h"
#include "world/money/BigNumber.h"
#include "world/money/Currency.h"

namespace Project {

/// A facility that takes coins from its visitors. A premium toss is a rider's or a hero's.
class ITossACoinable {
public:
    virtual ~ITossACoinable() = default;

    virtual BigNumber CoinsToToss(bool isPremiumToss, float priceFactor) = 0;
    /// The amount is in the wallet by now.
    virtual void OnCoinsTossed(BigNumber amount, bool isPremiumToss) = 0;
};

/// The one step in which a visitor pays.
class TossACoin final : public InstantState {
public:
    TossACoin(Handle<ITossACoinable> tossACoinable, bool isPremiumToss, float priceFactor, IncomeType incomeType,
              int context);

    /// Returns what was paid.
    static BigNumber Toss(ITossACoinable& tossACoinable, bool isPremiumToss, float priceFactor, IncomeType incomeType,
                          int context);

    void Enter(IStackStateMachine& machine) override;

private:
    Handle<ITossACoinable> tossACoinable;
    bool isPremiumToss;
    float priceFactor;
    IncomeType incomeType;
    int context;
};

} // namespace Project
