/*
 * Splits a rewarded offer between a controller, which keeps the promotion state, the timers and
 * the landing count, and a scene behaviour, which moves the ship along its splines. The two call
 * each other in turn: the controller starts each voyage, and the behaviour reports back when it
 * ends. The content settings give the pace of both the offers and the landing.
 */
#pragma once

#include "core/controllers/EntityBehaviour.h"
#include "core/controllers/MainController.h"
#include "core/entities/Component.h"
#include "core/time/Updatable.h"
#include "world/cities/Facility.h"
#include "world/promotions/IRewardedPromotionSource.h"
#include "world/promotions/PromotionTimer.h"

namespace Project {

class BezierSplineV2;
class GalleyWithGladiatorsBehaviour;
class GuestsComponent;
class PrefabWrapper;
class Route;
class SplineAgent;

/// How often the galley is offered and how it lands its gladiators. Times are in seconds.
class GalleyMechanicSettings final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    // Also the wait before the first offer, since enabling starts with a cooldown.
    float cooldown = 60;
    float availabilityDuration = 40;
    /// Gladiators for each guest a minute who comes on foot.
    float guestsFlowFactor = 2;
    // The shortest planned gap between two gladiators; a small group is spread wider to fill
    // minLandingTime.
    float spawnDelay = 0.5f;
    float minLandingTime = 4;
    float marchingSoundTime = 9.75f;
};

/// Offers a shipload of extra guests.
class GalleyWithGladiators final : public MainController,
                                   public IMechanic,
                                   public IUpdatable,
                                   public IRewardedPromotionSource {
public:
    static constexpr auto CooldownTimer = "cooldown";

    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;
    void Enable() { SetCooldownState(); }

    /// Fixed when the popup opens.
    int GladiatorsToSpawn() const { return gladiatorsToSpawn; }

    // Entered on enabling, after a rejection and once the ship has sailed out.
    void SetCooldownState();
    void OnCooldownFinished();
    void OnArrivedAtHarbor();

    Project::AdSource AdSource() const override { return Project::AdSource::Galley; }
    // Zero, because the reward is a single landing and not a timed effect.
    TimeSpan Duration() const override { return {}; }
    TimeSpan TimeLeft() const override { return {}; }
    void OnMakingDecision() override;
    void OnReject() override { SetCooldownState(); }
    void OnReward() override;

private:
    void PrimeInitialization() override;
    void DisableSendMessages() override;
    // Called only while gladiators are landing: arrival registers the controller for updates, and
    // the last gladiator or disabling removes it.
    void OnUpdate(float gameDeltaTime) override;

    std::shared_ptr<GalleyMechanicSettings> settings;
    std::shared_ptr<GuestsComponent> guests;
    Handle<GalleyWithGladiatorsBehaviour> behavior;
    int gladiatorsToSpawn = 1;
    // Counts attempts, including those that produced no guest.
    int gladiatorsSpawned = 0;
    float spawnInterval = 0;
    // Game time since the last attempt, or since arrival for the first.
    float spawnTime = 0;
    PromotionTimer cooldownTimer{CooldownTimer};
    PromotionTimer sailAwayTimer;
};

/// Sails the galley in and out of the harbour.
class GalleyWithGladiatorsBehaviour final : public EntityBehaviour {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Disable() override;

    void Sail();
    void SailAway();

    std::vector<Handle<Route>> landingRoutes;

private:
    void Follow(const Handle<BezierSplineV2>& spline, std::function<void()> onArrival);

    Handle<SplineAgent> splineAgent;
    Handle<BezierSplineV2> arriveSpline;
    Handle<BezierSplineV2> sailAwaySpline;
    Handle<PrefabWrapper> galleyWrapper;
    // Weak, so that the behaviour does not keep its controller alive.
    std::weak_ptr<GalleyWithGladiators> galleyWithGladiators;
    // Holds the subscription to the end of the current voyage; clearing it silences that arrival.
    Lifetime voyage;
};

} // namespace Project
