#pragma once

#include "app/scenarios/ScenarioStep.h"
#include "world/money/BigNumber.h"

// What the economy gives scenarios to be built from.

namespace Project {

/// Tops the wallet up, so that the player can make the purchase that a lesson asks for.
class EnsurePlayerHasEnoughMoney final : public ScenarioStep {
public:
    void Describe(Fields& fields) override;
    void Enter(IStackStateMachine& machine) override;

private:
    BigNumber amount;
};

/// Ends its scenario for a player who owns the lamb.
class CheckLambStep final : public ScenarioStep {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Stops the running campaign and gives the price of the heralds' one.
class GrantMoneyForHeraldsCampaign final : public ScenarioStep {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Fires once the player has more than an amount.
class EnoughMoneyTrigger final : public ScenarioTrigger {
public:
    void Describe(Fields& fields) override;
    void Enable(Entity&) override;

private:
    BigNumber amount;
};

/// Fires once the player has more than the next city costs.
class EnoughMoneyForRelocation final : public ScenarioTrigger {
public:
    void Enable(Entity&) override;
};

} // namespace Project
