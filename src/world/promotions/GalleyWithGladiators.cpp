/*
 * Runs the galley offer from cooldown to cooldown. The controller fixes the number of gladiators
 * when the popup opens, and a reward hands control to the behaviour, which loads the ship and
 * sails it in. On arrival the controller spawns the gladiators from its updates while a timer
 * runs, then the behaviour sails the ship out, releases it and starts the next cooldown. A
 * rejection starts the cooldown directly.
 */
#include "world/promotions/GalleyWithGladiators.h"

#include "app/Game.h"
#include "app/addressables/AddressableWrappers.h"
#include "app/analytics/AdEvents.h"
#include "core/time/TimeSystem.h"
#include "engine/content/Fields.h"
#include "presentation/audio/Audio.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/GuestGenerator.h"
#include "visitors/guests/Routes.h"
#include "visitors/riders/BezierSplineV2.h"
#include "world/marketing/Marketing.h"

namespace Project {

void GalleyMechanicSettings::Describe(Fields& fields) {
    fields.Optional("cooldown", cooldown);
    fields.Optional("availabilityDuration", availabilityDuration);
    fields.Optional("guestsFlowFactor", guestsFlowFactor);
    fields.Optional("spawnDelay", spawnDelay);
    fields.Optional("minLandingTime", minLandingTime);
    fields.Optional("marchingSoundTime", marchingSoundTime);
}

void GalleyWithGladiators::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    settings = entity->Require<GalleyMechanicSettings>();
    guests = entity->Require<GuestsComponent>();
}

void GalleyWithGladiators::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void GalleyWithGladiators::PrimeInitialization() {
    behavior = entity->GetExistingController<GalleyWithGladiatorsBehaviour>();
}

void GalleyWithGladiators::DisableSendMessages() {
    // The time system can be gone by the time of disabling, so it is looked up as a pointer and
    // tested.
    if (TimeSystem* time = TimeSystem::Current()) time->RemoveUpdatable(*this);
    sailAwayTimer.Cancel();
    cooldownTimer.Cancel();
    MainController::DisableSendMessages();
}

void GalleyWithGladiators::SetCooldownState() {
    // A video can end after its city has gone.
    if (IsDisabling()) return;
    State.Set(PromotionState::Cooldown);
    cooldownTimer.Start(settings->cooldown, [this] { OnCooldownFinished(); });
}

void GalleyWithGladiators::OnCooldownFinished() {
    AdOfferEvent(AdSource()).AutoLog();
    State.Set(PromotionState::Available);
}

void GalleyWithGladiators::OnMakingDecision() {
    // The cast drops the fraction: with a factor of 2, a flow of 3.7 gives 7 gladiators. A flow of
    // 0.3 would give 0, which is raised to 1, and this also keeps the division by the count on
    // arrival valid.
    gladiatorsToSpawn =
        std::max(1, static_cast<int>(settings->guestsFlowFactor * Game::Marketing().PedestriansFlow.Value()));
}

void GalleyWithGladiators::OnReward() {
    if (IsDisabling()) return;
    State.Set(PromotionState::Active);
    behavior->Sail();
}

void GalleyWithGladiators::OnArrivedAtHarbor() {
    const auto count = static_cast<float>(gladiatorsToSpawn);
    // With the defaults, 6 gladiators need 3 seconds, so the minimum of 4 wins and one lands about
    // every 0.67 seconds. For 20 the landing takes 10 seconds at 0.5 each.
    const float landingTime = std::max(settings->minLandingTime, settings->spawnDelay * count);
    spawnTime = 0;
    gladiatorsSpawned = 0;
    spawnInterval = landingTime / count;
    TimeSystem::Session().AddUpdatable(*this);
    sailAwayTimer.Start(landingTime, [this] { behavior->SailAway(); });
}

void GalleyWithGladiators::OnUpdate(float gameDeltaTime) {
    spawnTime += gameDeltaTime;
    if (spawnTime <= spawnInterval) return;

    if (gladiatorsSpawned == 0)
        Audio::PlaySound(SoundType::Marching, settings->marchingSoundTime, StopMode::AllowFadeOut);
    // A failed spawn is counted below like any other, so the updates end after a fixed number of
    // attempts.
    if (const auto gladiator = Game::GuestGenerator().SpawnGuest(guests->guests, behavior->landingRoutes)) {
        gladiator->Initialize();
        gladiator->RunGhostBehaviour();
    }
    // The overshoot is dropped rather than carried over, so at most one gladiator comes per
    // update, even after a long frame.
    spawnTime = 0;
    if (++gladiatorsSpawned >= gladiatorsToSpawn) TimeSystem::Session().RemoveUpdatable(*this);
}

void GalleyWithGladiatorsBehaviour::Describe(Fields& fields) {
    fields("splineAgent", splineAgent);
    fields("arriveSpline", arriveSpline);
    fields("sailAwaySpline", sailAwaySpline);
    fields("galleyWrapper", galleyWrapper);
    fields("landingRoutes", landingRoutes);
}

void GalleyWithGladiatorsBehaviour::Initialize() {
    galleyWithGladiators = entity->ExistingMainController<GalleyWithGladiators>();
}

void GalleyWithGladiatorsBehaviour::Disable() {
    voyage.Clear();
    // The oars would be heard in the next city.
    Audio::StopSound(SoundType::GalleyMoving, StopMode::AllowFadeOut);
}

void GalleyWithGladiatorsBehaviour::Sail() {
    galleyWrapper->Load();
    Audio::PlaySound(SoundType::GalleyMoving);
    Follow(arriveSpline, [this] {
        Audio::StopSound(SoundType::GalleyMoving, StopMode::AllowFadeOut);
        Audio::PlaySound(SoundType::Achievement2);
        galleyWithGladiators.lock()->OnArrivedAtHarbor();
    });
}

void GalleyWithGladiatorsBehaviour::SailAway() {
    Follow(sailAwaySpline, [this] {
        galleyWrapper->Release();
        galleyWithGladiators.lock()->SetCooldownState();
    });
}

void GalleyWithGladiatorsBehaviour::Follow(const Handle<BezierSplineV2>& spline, std::function<void()> onArrival) {
    // The old subscription goes before the agent is stopped, so stopping cannot set off the
    // previous arrival callback. The new one is made before the move starts, so that even an
    // immediate end is noticed, and it reacts to a single finish.
    voyage.Clear();
    splineAgent->Stop();
    splineAgent->MovementFinished.First(std::identity()).Subscribe(std::move(onArrival)).AddTo(voyage);
    splineAgent->Move(spline);
}

} // namespace Project
