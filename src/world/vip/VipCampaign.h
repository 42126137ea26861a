#pragma once

#include "core/controllers/EntityController.h"
#include "core/entities/Component.h"
#include "core/time/SimpleTimer.h"
#include "engine/reactive/Reactive.h"

namespace Project {

NAMED_ENUM(VipRewardState, std::int32_t, Accumulating = 0, ReadyForClaim, Cooldown);

/// The gems that the VIP campaign's videos earn.
class VipCampaignSettingsComponent final : public ReadOnlyComponent {
public:
    static constexpr int VideosAmountForReward = 6;

    void Describe(Fields& fields) override;

    int baseGemsReward = 80;
    /// For each reward claimed before.
    int increaseReward = 5;
    int rewardCap = 100;
};

/// The running VIP campaign, and the way to its next reward.
class VipCampaignStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    bool isActive = false;
    std::int32_t videosWatched = 0;
    VipRewardState rewardState = VipRewardState::Accumulating;
    TimerPtr campaignTimer;
    TimerPtr rewardCooldownTimer;
    std::int32_t totalCompleted = 0;
};

/// Doubles all income for an hour a video, and pays gems for six videos once a day.
class VipCampaign final : public EntityController {
public:
    static constexpr TimeSpan WatchDuration{TimeSpan::TicksPerHour};
    static constexpr TimeSpan CampaignCap{6 * TimeSpan::TicksPerHour};
    static constexpr TimeSpan CooldownDuration{TimeSpan::TicksPerDay};

    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;

    void OnVideoWatched();
    /// The campaign runs on across city changes, so leaving a city changes nothing.
    void OnCityUnload() {}
    /// False unless the reward is ready.
    bool Claim();

    /// In gems.
    int Reward() const;
    int VideosWatched() const { return status->videosWatched; }
    // Null while they don't run.
    const TimerPtr& CampaignTimer() const { return status->campaignTimer; }
    const TimerPtr& CooldownTimer() const { return status->rewardCooldownTimer; }

    Reactive<bool> IsActive;
    Reactive<VipRewardState> RewardState;

private:
    void OnCampaignTimer();
    void OnCooldownTimer();
    void SetActive(bool value);
    void SetRewardState(VipRewardState value);

    std::shared_ptr<VipCampaignSettingsComponent> settings;
    std::shared_ptr<VipCampaignStatusComponent> status;
};

} // namespace Project
