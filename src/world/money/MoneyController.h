#pragma once

#include "core/controllers/EntityController.h"
#include "engine/reactive/Reactive.h"
#include "world/money/BigNumber.h"
#include "world/money/Currency.h"

namespace Project {

/// A city's balance. Its blueprint gives the one that the city starts with.
class MoneyStatusComponent final : public SavedComponent {
public:
    void Describe(Fields& fields) override;
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    BigNumber money;
    Currency currency = Currency::Coins;
};

/// The wallet of one city. The game earns into and spends from the current city's.
class MoneyController final : public EntityController {
public:
    void SetEntity(const EntityPtr& value) override;

    BigNumber MoneyLeft() const { return Money.Value(); }
    bool CanSpend(BigNumber amount) const { return MoneyLeft() >= amount; }

    void AddMoney(BigNumber amount, IncomeType incomeType = IncomeType::None, int context = 0);
    /// Raises a smaller balance to exactly the amount, which adding the difference would miss by a rounding.
    void TopUpTo(BigNumber amount);
    /// Doesn't check the balance.
    void SpendMoney(BigNumber amount);
    bool TrySpendMoney(BigNumber amount);

    Reactive<BigNumber> Money;

private:
    void SetBalance(BigNumber balance);

    std::shared_ptr<MoneyStatusComponent> status;
};

} // namespace Project
