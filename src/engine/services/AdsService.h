#pragma once

#include <string>

#include "engine/reactive/Subject.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// Whether the player must be asked before ads are personalised.
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

/// The mediation service that supplies rewarded videos. Its events come in later frames than the calls behind them.
class AdsService : public Module {
public:
    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    Subject<ConsentDialogState> Initialized;
    Subject<> Loaded;
    Subject<> LoadFailed;
    /// With the service's error code.
    Subject<int> FailedToDisplay;
    Subject<> Displayed;
    Subject<> Clicked;
    /// Comes before `Hidden` when the video was watched to its end.
    Subject<> RewardReceived;
    Subject<> Hidden;
};

} // namespace Engine
