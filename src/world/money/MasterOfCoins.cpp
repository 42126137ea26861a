/*
 * Multiplies amounts by the lamb, VIP campaign and income reward factors in force, and announces
 * when one of them switches. SetEntity must come first, as it fetches the components, and
 * Initialize must run before Operate or OnMultipliersChanged, since it finds the VIP campaign. The
 * lamb and the reward are each held in a saved component and in a reactive value, which have to
 * change together.
 */
#include "world/money/MasterOfCoins.h"

#include "core/serialization/Binary.h"
#include "core/time/TimeSystem.h"
#include "engine/content/Fields.h"
#include "world/vip/VipCampaign.h"

namespace Project {
namespace {

constexpr float VipCampaignFactor = 2;
constexpr float IncomeRewardFactor = 2;

} // namespace

void LambSettingsComponent::Describe(Fields& fields) {
    fields.Optional("lambFactor", lambFactor);
}

void LambStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(hasLamb);
}

void LambStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(hasLamb);
}

void IncomeRewardStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(isActive);
    writer.WriteIfExists(timer);
}

// Must read in the order that SaveBinary writes: the flag, then the timer if there is one.
void IncomeRewardStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(isActive);
    reader.ReadIfExists(timer);
}

void MasterOfCoins::SetEntity(const EntityPtr& value) {
    EntityController::SetEntity(value);
    lambFactor = entity->Require<LambSettingsComponent>()->lambFactor;
    lambStatus = entity->GetOrAdd<LambStatusComponent>();
    incomeReward = entity->GetOrAdd<IncomeRewardStatusComponent>();
    HasLamb.Set(lambStatus->hasLamb);
    IncomeReward.Set(incomeReward->isActive);
}

void MasterOfCoins::Initialize() {
    vipCampaign = entity->GetExistingController<VipCampaign>();
    if (!incomeReward->isActive || !incomeReward->timer) return;
    // A timer that no longer runs would never end the reward, nor could a later reward lengthen it.
    if (!incomeReward->timer->IsActive()) return SetIncomeReward(nullptr);
    // A callback can't be saved with the timer, so the one that ends the reward is handed over
    // again after a load.
    incomeReward->timer->AddTo(*this)->Restart([this] { SetIncomeReward(nullptr); });
}

// The factors multiply one another: with a lamb factor of 2 and all three in force, 100 becomes
// 100 * 2 * 2 * 2 = 800.
BigNumber MasterOfCoins::Operate(BigNumber source) const {
    if (HasLamb.Value()) source *= lambFactor;
    if (vipCampaign->IsActive.Value()) source *= VipCampaignFactor;
    if (IncomeReward.Value()) source *= IncomeRewardFactor;
    return source;
}

Stream<> MasterOfCoins::OnMultipliersChanged() const {
    return HasLamb.Changes().Merge(vipCampaign->IsActive.Changes()).Merge(IncomeReward.Changes()).AsUnit();
}

void MasterOfCoins::PurchaseLamb() {
    lambStatus->hasLamb = true;
    HasLamb.Set(true);
}

void MasterOfCoins::AddIncomeReward(TimeSpan timeSpan) {
    // Only the finish time of the running timer moves. IncomeReward isn't set, so the multipliers
    // don't count as changed.
    if (incomeReward->isActive && incomeReward->timer) return incomeReward->timer->AdjustFinishTime(timeSpan);
    SetIncomeReward(TimeSystem::Session().AddTimer(timeSpan, [this] { SetIncomeReward(nullptr); })->AddTo(*this));
}

// A null timer ends the reward. The flag is derived before the move empties the parameter, and
// IncomeReward is set last, so its subscribers find the component up to date.
void MasterOfCoins::SetIncomeReward(TimerPtr timer) {
    incomeReward->isActive = timer != nullptr;
    incomeReward->timer = std::move(timer);
    IncomeReward.Set(incomeReward->isActive);
}

} // namespace Project
