/*
 * Runs two clocks side by side: watched videos prolong the campaign, and also count towards a gem
 * reward that goes from accumulating to ready, to cooldown and back. Neither clock reads the
 * other, so a campaign can lapse while a reward waits. The status component is what gets saved,
 * and the observable values mirror it through SetActive and SetRewardState. SetEntity must come
 * before Initialize, which resumes the saved timers or settles those that no longer run.
 */
#include "world/vip/VipCampaign.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "app/analytics/GemEvents.h"
#include "core/serialization/Binary.h"
#include "core/time/TimeSystem.h"
#include "engine/content/Fields.h"
#include "world/money/GemsController.h"

namespace Project {
namespace {

bool Runs(const TimerPtr& timer) {
    return timer && timer->IsActive();
}

} // namespace

void VipCampaignSettingsComponent::Describe(Fields& fields) {
    fields.Optional("baseGemsReward", baseGemsReward);
    fields.Optional("increaseReward", increaseReward);
    fields.Optional("rewardCap", rewardCap);
}

void VipCampaignStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(isActive, videosWatched, rewardState);
    // The optional timers sit between the plain fields, so LoadBinary has to read in exactly this
    // order.
    writer.WriteIfExists(campaignTimer);
    writer.WriteIfExists(rewardCooldownTimer);
    writer.Write(totalCompleted);
}

void VipCampaignStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(isActive, videosWatched, rewardState);
    reader.ReadIfExists(campaignTimer);
    reader.ReadIfExists(rewardCooldownTimer);
    reader.Read(totalCompleted);
    if (rewardState < VipRewardState::Accumulating || rewardState > VipRewardState::Cooldown || totalCompleted < 0) {
        throw SerializationError("The VIP campaign's status is out of range");
    }
}

void VipCampaign::SetEntity(const EntityPtr& value) {
    EntityController::SetEntity(value);
    settings = entity->Require<VipCampaignSettingsComponent>();
    status = entity->GetOrAdd<VipCampaignStatusComponent>();
    IsActive.Set(status->isActive);
    RewardState.Set(status->rewardState);
}

void VipCampaign::Initialize() {
    // Without its timer, neither the campaign nor the cooldown would ever end.
    if (Runs(CampaignTimer())) {
        // The saved timer carries no callback of its own, so it is given one again here.
        CampaignTimer()->AddTo(*this)->Restart([this] { OnCampaignTimer(); });
    } else {
        // Also clears an active flag that was saved with a campaign that has since run out.
        OnCampaignTimer();
    }
    if (Runs(CooldownTimer())) {
        CooldownTimer()->AddTo(*this)->Restart([this] { OnCooldownTimer(); });
    } else if (status->rewardState == VipRewardState::Cooldown) {
        // Limited to the cooldown state, because in the others this would wipe the counted videos
        // or a reward waiting to be claimed.
        OnCooldownTimer();
    }
}

void VipCampaign::OnVideoWatched() {
    ++status->videosWatched;
    if (TimerPtr& timer = status->campaignTimer; Runs(timer)) {
        // Adds a full watch or whatever room is left under the cap. If a watch were worth 10
        // minutes and the cap were 60, a timer with 55 left would gain 5.
        timer->AdjustFinishTime(std::min(WatchDuration, CampaignCap - timer->TimeLeft()));
    } else {
        // `timer` is a reference into the status, so the new timer is saved with it.
        timer = TimeSystem::Session().AddTimer("vip_campaign", WatchDuration, [this] { OnCampaignTimer(); });
        timer->AddTo(*this);
    }
    SetActive(true);
    // Videos watched while a reward waits or cools down still raise the count, but OnCooldownTimer
    // resets it, so they don't help the next reward.
    if (status->rewardState == VipRewardState::Accumulating &&
        status->videosWatched >= VipCampaignSettingsComponent::VideosAmountForReward) {
        SetRewardState(VipRewardState::ReadyForClaim);
    }
}

bool VipCampaign::Claim() {
    // The state moves to cooldown below, so a repeated claim is refused here.
    if (status->rewardState != VipRewardState::ReadyForClaim) return false;
    TimerPtr& timer = status->rewardCooldownTimer;
    if (Runs(timer)) timer->Cancel();
    timer = TimeSystem::Session().AddTimer("vip_cooldown", CooldownDuration, [this] { OnCooldownTimer(); });
    timer->AddTo(*this);

    // Taken before the total goes up; otherwise this claim would already be paid at the next step.
    const int gems = Reward();
    Game::GemsController().AddGems(gems, /*silently*/ true);
    AddGemsEvent("VipCampaignReward", fmt::format("VipCampaignReward_{}", gems), gems).AutoLog();
    ++status->totalCompleted;
    SetRewardState(VipRewardState::Cooldown);
    return true;
}

int VipCampaign::Reward() const {
    // Widened to 64 bits so that the product can't overflow before the cap applies. With a base of
    // 10, a step of 5 and a cap of 30, two past claims give 20, and ten give 60, cut to 30.
    const std::int64_t earned =
        settings->baseGemsReward + static_cast<std::int64_t>(status->totalCompleted) * settings->increaseReward;
    return static_cast<int>(std::min<std::int64_t>(earned, settings->rewardCap));
}

void VipCampaign::OnCampaignTimer() {
    status->campaignTimer = nullptr;
    SetActive(false);
}

void VipCampaign::OnCooldownTimer() {
    // The count is reset before the state changes, so whoever reacts to `Accumulating` finds it at
    // zero.
    status->videosWatched = 0;
    status->rewardCooldownTimer = nullptr;
    SetRewardState(VipRewardState::Accumulating);
}

void VipCampaign::SetActive(bool value) {
    status->isActive = value;
    IsActive.Set(value);
}

void VipCampaign::SetRewardState(VipRewardState value) {
    // The status is written first, so that a subscriber who reads it during the notification sees
    // the new state.
    status->rewardState = value;
    RewardState.Set(value);
}

} // namespace Project
