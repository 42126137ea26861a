#pragma once

#include "core/controllers/EntityController.h"
#include "world/locations/LocationType.h"
#include "world/promotions/IRewardedPromotionSource.h"
#include "world/promotions/PromotionTimer.h"

namespace Project {

class LocationsController;

/// When fast trainings are offered and how long they last, in seconds.
class FastTrainingsSettings final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    int minQueueLength = 4;
    float duration = 20;
    float cooldown = 10;
};

/// Offers to make every training in its city fast for a while, once guests queue somewhere.
class FastTrainingsPromotion final : public EntityController, public IRewardedPromotionSource {
public:
    void SetEntity(const EntityPtr& value) override;
    void Disable() override { Unload(); }

    void Load(std::shared_ptr<LocationsController> locations);
    void Unload();

    /// The location whose queue brought the offer.
    LocationType TriggeredLocation() const { return triggeredLocation; }
    void SetAvailableState(LocationType locationType);
    void SetCooldownState();

    Project::AdSource AdSource() const override { return Project::AdSource::FastTrainings; }
    TimeSpan Duration() const override { return TimeSpan::FromSeconds(settings->duration); }
    TimeSpan TimeLeft() const override { return activeTimer.TimeLeft(); }
    void OnMakingDecision() override {}
    void OnReject() override { SetCooldownState(); }
    void OnReward() override;

private:
    void EvaluateQueues();
    void FinishFastTrainings();

    std::shared_ptr<FastTrainingsSettings> settings;
    std::shared_ptr<LocationsController> locationsController;
    LocationType triggeredLocation = LocationType::None;
    Lifetime loaded;
    PromotionTimer activeTimer;
    PromotionTimer cooldownTimer;
};

} // namespace Project
