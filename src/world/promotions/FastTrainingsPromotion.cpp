/*
 * Watches the queues of the opened locations and turns a long one into an offer, which leads
 * through the reward to a cooldown and then back to watching. A rejection skips the reward and
 * goes straight to the cooldown. SetEntity must run before the first check, which reads the
 * settings it fetches. A null locationsController marks the unloaded state, in which a late reward
 * or rejection does nothing.
 */
#include "world/promotions/FastTrainingsPromotion.h"

#include "app/analytics/AdEvents.h"
#include "engine/content/Fields.h"
#include "engine/scene/Frame.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationBehaviour.h"
#include "world/locations/LocationInstance.h"

namespace Project {
namespace {

/// Out of step with the entrance zone's checks, so that the two offers seldom come together.
constexpr float SecondsBetweenChecks = 5.31f;

} // namespace

void FastTrainingsSettings::Describe(Fields& fields) {
    fields.Optional("minQueueLength", minQueueLength);
    fields.Optional("duration", duration);
    fields.Optional("cooldown", cooldown);
}

void FastTrainingsPromotion::SetEntity(const EntityPtr& value) {
    EntityController::SetEntity(value);
    settings = entity->Require<FastTrainingsSettings>();
}

void FastTrainingsPromotion::Load(std::shared_ptr<LocationsController> locations) {
    locationsController = std::move(locations);
    State.Set(PromotionState::NotAvailable);
    Frame::Interval(SecondsBetweenChecks).Subscribe([this] { EvaluateQueues(); }).AddTo(loaded);
}

void FastTrainingsPromotion::Unload() {
    loaded.Clear();
    locationsController = nullptr;
    // FinishFastTrainings uses the controller without a null check, so its timer must not outlive
    // the pointer cleared above.
    activeTimer.Cancel();
    cooldownTimer.Cancel();
}

void FastTrainingsPromotion::EvaluateQueues() {
    if (State.Value() != PromotionState::NotAvailable) return;
    for (const auto& location : locationsController->OpenedLocations) {
        // With the default minimum of 4, the first location with 4 or more waiting brings the
        // offer and the rest are not looked at.
        if (location->QueueLength() >= settings->minQueueLength) return SetAvailableState(location->LocationType());
    }
}

void FastTrainingsPromotion::SetAvailableState(LocationType locationType) {
    triggeredLocation = locationType;
    AdOfferEvent(AdSource()).AutoLog();
    State.Set(PromotionState::Available);
}

void FastTrainingsPromotion::SetCooldownState() {
    // A video can end after its city has gone.
    if (!locationsController) return;
    State.Set(PromotionState::Cooldown);
    // The offer returns only with a queue check made after this, not at the very end of the
    // cooldown.
    cooldownTimer.Start(settings->cooldown, [this] { State.Set(PromotionState::NotAvailable); });
}

void FastTrainingsPromotion::OnReward() {
    if (!locationsController) return;
    // Started before the state changes, so that TimeLeft already counts when followers learn of
    // Active.
    activeTimer.Start(settings->duration, [this] { FinishFastTrainings(); });
    State.Set(PromotionState::Active);
    for (const auto& location : locationsController->OpenedLocations) {
        location->LocationBehaviour()->OnFastTrainingsStarted();
    }
}

void FastTrainingsPromotion::FinishFastTrainings() {
    for (const auto& location : locationsController->OpenedLocations) {
        location->LocationBehaviour()->OnFastTrainingsFinished();
    }
    SetCooldownState();
}

} // namespace Project
