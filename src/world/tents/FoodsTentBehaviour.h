#pragma once

#include "core/controllers/EntityBehaviour.h"
#include "core/time/SimpleTimer.h"
#include "presentation/camera/CameraController.h"
#include "world/cities/Facility.h"
#include "world/locations/LocationType.h"
#include "world/money/TossACoin.h"
#include "world/tents/TentComponents.h"

namespace Engine {
class ParticleSystem;
}

namespace Project {

class FoodTentCoinEffect;
class IAgent;

/// A tent's coins have been collected. It travels on the game's broker.
struct FoodsTentMessage {};

/// One food tent in the scene. It fills up after a delay, pays at a tap, and serves one guest at a time.
class FoodsTentBehaviour final : public Behaviour,
                                 public IAgentStateSource,
                                 public ITossACoinable,
                                 public ICameraFocus {
public:
    void Describe(Fields& fields) override;

    void SetStatus(std::shared_ptr<const TentStatus> value, int tentIndex);
    int Index() const { return index; }
    TentState State() const { return status ? status->state : TentState::Unavailable; }
    bool MoneyAreReady() const { return moneyAreReady; }

    /// Shortens the running delay, if the new tier's draw is shorter.
    void OnIntervalUpgrade();
    void ForceMoneyReady();

    bool CanAccomodateGuest(IAgent&) const { return State() == TentState::Unlocked && isFree; }
    StatePtr AccommodateGuest(IAgent& agent);

    BigNumber CoinsToToss(bool isPremiumToss, float priceFactor) override;
    void OnCoinsTossed(BigNumber amount, bool isPremiumToss) override;
    Vec3 EffectPosition() const;
    Handle<SceneObject> GetTarget() const override { return focusTarget; }

private:
    void OnCreated() override;
    void OnDisable() override;

    void SetTimer();
    void StartTimer(float seconds);
    void OnTimerAlarm();
    void OnClick();
    void Collect();

    Handle<SceneObject> lockedState;
    Handle<SceneObject> unlockedState;
    Handle<SceneObject> focusTarget;
    Handle<SceneObject> approach;
    Handle<FoodTentCoinEffect> moneyReadyEffect;
    Handle<ParticleSystem> starsEffect;
    Handle<ParticleSystem> splashEffect;
    Handle<SceneObject> tossEffectPosition;
    Handle<SceneObject> clickTrigger;

    std::shared_ptr<const TentStatus> status;
    int index = 0;
    bool isFree = false;
    bool moneyAreReady = false;
    TimerPtr timer;
    Lifetime filling;
    Lifetime taps;
};

/// The tents at which the guests of one location eat.
struct LocationTentInfo {
    void Describe(Fields& fields);

    LocationType locationType = LocationType::None;
    Handle<FoodsTentBehaviour> primary;
    Handle<FoodsTentBehaviour> secondary;
};

/// The root of a city's tents.
class FoodsTentMechanicBehaviour final : public EntityBehaviour, public ICameraFocus {
public:
    void Describe(Fields& fields) override;

    Handle<FoodsTentBehaviour> GetTentForLocation(LocationType locationType) const;
    Handle<SceneObject> GetTarget() const override { return &infos.front()->Object(); }

    std::vector<Handle<FoodsTentBehaviour>> infos;

private:
    /// By location number.
    std::vector<LocationTentInfo> locationTentInfos;
};

} // namespace Project
