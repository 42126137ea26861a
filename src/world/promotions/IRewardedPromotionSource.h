#pragma once

#include "core/time/DateTime.h"
#include "engine/reactive/Reactive.h"
#include "world/promotions/AdSource.h"

namespace Project {

NAMED_ENUM(PromotionState, std::int32_t, NotAvailable = 0, Available, Active, Cooldown);

/// A mechanic that now and then offers something for a rewarded video. The screens follow its state and report back.
class IRewardedPromotionSource {
public:
    virtual ~IRewardedPromotionSource() = default;

    virtual Project::AdSource AdSource() const = 0;
    /// How long the reward lasts; zero if it is not a timed one.
    virtual TimeSpan Duration() const = 0;
    virtual TimeSpan TimeLeft() const = 0;

    /// The popup has opened, so the offer must not change any more.
    virtual void OnMakingDecision() = 0;
    /// The player declined, or the video failed.
    virtual void OnReject() = 0;
    virtual void OnReward() = 0;

    Reactive<PromotionState> State{PromotionState::NotAvailable};
};

} // namespace Project
