#pragma once

#include "core/controllers/EntityBehaviour.h"
#include "core/controllers/MainController.h"
#include "core/entities/Component.h"
#include "engine/tween/Curve.h"
#include "world/cities/Facility.h"
#include "world/money/BigNumber.h"
#include "world/money/Currency.h"
#include "world/promotions/EngineEvent.h"
#include "world/promotions/IRewardedPromotionSource.h"
#include "world/promotions/PromotionTimer.h"

namespace Engine {
class Animator;
class SplinePath;
} // namespace Engine

namespace Core {
class SequenceSSM;
}

namespace Project {

class SimpleHorseController;

/// How often the patron comes and what he gives. Each curve is read at a random point from 0 to 1.
class PatronMechanicSettings final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    float cooldown = 60;
    float availabilityDuration = 40;
    /// In minutes of the city's income.
    Curve coinsRewardFactor = Curve::Constant(2);
    float gemsChance = 0.4f;
    Curve gemsReward = Curve::Constant(4.01f);
};

/// The patron, who flies in on a winged horse, offers a gift of coins or gems, and flies off again.
class PatronMechanicBehaviour final : public EntityBehaviour, public IMechanic, public IRewardedPromotionSource {
public:
    static constexpr auto CooldownTimer = "cooldown";

    void Describe(Fields& fields) override;
    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;
    void Enable();
    void Disable() override;

    // The gift is fixed when the popup opens.
    Currency RewardCurrency() const { return rewardCurrency; }
    BigNumber CoinsReward() const { return coinsReward; }
    int GemsReward() const { return gemsReward; }

    Project::AdSource AdSource() const override { return Project::AdSource::Patron; }
    TimeSpan Duration() const override { return {}; }
    TimeSpan TimeLeft() const override { return {}; }
    void OnMakingDecision() override;
    void OnReject() override { Leave(); }
    void OnReward() override;

private:
    void OnCooldownFinished();
    void PatronAgentArrived();
    void Leave();
    void SetCooldownState();
    void Fly(const EngineEvent& before, const Handle<SplinePath>& path, const EngineEvent& after,
             std::function<void()> onLanded = {});
    void CancelFlight();

    Handle<SplinePath> arrivingPath;
    Handle<SplinePath> leavingPath;
    Handle<SimpleHorseController> pegasus;
    Handle<Animator> patronAnimator;
    EngineEvent onAppeared, onArrived, onLeaving, onLeft;
    Handle<SceneObject> clickObject;

    std::shared_ptr<PatronMechanicSettings> settings;
    float cooldown = 0;
    float availabilityDuration = 0;
    float gemsChance = 0;
    float remoteCoinsFactor = 1;
    float remoteGemsFactor = 1;

    bool isInCity = false;
    Currency rewardCurrency = Currency::Coins;
    BigNumber coinsReward;
    int gemsReward = 0;
    PromotionTimer cooldownTimer{CooldownTimer};
    std::shared_ptr<SequenceSSM> ssm;
};

/// Stands for the patron among the session's controllers.
class PatronMechanicController final : public MainController {
public:
    void Initialize() override;
    void Enable() { behavior->Enable(); }

    const Handle<PatronMechanicBehaviour>& Behavior() const { return behavior; }

private:
    void PrimeInitialization() override;

    Handle<PatronMechanicBehaviour> behavior;
};

} // namespace Project
