#pragma once

#include "core/controllers/EntityController.h"
#include "core/time/DateTime.h"
#include "engine/reactive/Reactive.h"
#include "world/money/BigNumber.h"

namespace Core {
class SimpleTimer;
}

namespace Project {

class VipCampaign;

/// What the lamb does for prices.
class LambSettingsComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    float lambFactor = 2;
};

/// Whether the player has bought the lamb.
class LambStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    bool hasLamb = false;
};

/// The timed doubling of income that adventures bring.
class IncomeRewardStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    bool isActive = false;
    std::shared_ptr<SimpleTimer> timer;
};

/// Keeps the multipliers that apply to every price that a visitor pays.
class MasterOfCoins final : public EntityController {
public:
    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;

    BigNumber Operate(BigNumber source) const;
    /// Emits whenever `Operate` starts to give other results.
    Stream<> OnMultipliersChanged() const;

    void PurchaseLamb();
    /// Starts the income reward, or makes the running one longer.
    void AddIncomeReward(TimeSpan timeSpan);
    /// Null while no reward runs.
    const std::shared_ptr<SimpleTimer>& IncomeRewardTimer() const { return incomeReward->timer; }

    Reactive<bool> HasLamb;
    Reactive<bool> IncomeReward;

private:
    void SetIncomeReward(std::shared_ptr<SimpleTimer> timer);

    float lambFactor = 1;
    std::shared_ptr<VipCampaign> vipCampaign;
    std::shared_ptr<LambStatusComponent> lambStatus;
    std::shared_ptr<IncomeRewardStatusComponent> incomeReward;
};

} // namespace Project
