/*
 * Drives a location's site from closed plot to opened grades. Initialize either shows the plot or
 * calls Open, which loads the grade's look asynchronously; until OnGradeLoaded runs, there is no
 * current grade and no guest is let in. Replacing a grade first closes admission, then completes
 * the trainings, unloads the old look and requests the new one. Derived classes decide who gets a
 * spot, and share the guests list and the admission flag with this one.
 */
#include "world/locations/LocationBehaviour.h"

#include "app/Game.h"
#include "app/addressables/AddressableWrappers.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/actionviews/ActionViewBehaviour.h"
#include "presentation/effects/VisualEffect.h"
#include "world/locations/GradeBehaviour.h"
#include "world/locations/LocationArchetype.h"
#include "world/locations/LocationInstance.h"
#include "world/money/MoneyController.h"
#include "world/spots/TrainingSpotBehaviour.h"

namespace Project {
namespace {

/// Far from the city and from one another, where only the close-up camera looks.
Vec3 ActionViewPosition(int locationNumber) {
    // Location 3 lands at -2600 on both axes, and neighbours in number are 200 apart on each.
    const auto distance = static_cast<float>(200 * locationNumber + 2000);
    return {-distance, 0, -distance};
}

} // namespace

void LocationBehaviour::Describe(Fields& fields) {
    fields("closedState", closedState);
    fields("openedState", openedState);
    fields("gradeAssets", gradeAssets);
    fields.Optional("availabilityEffect", availabilityEffect);
    fields("actionViewPoint", actionViewPoint);
    fields("heroWaitingPosition", heroWaitingPosition);
    fields.Optional("fastTrainingsEffect", fastTrainingsEffect);
}

void LocationBehaviour::Initialize() {
    locationInstance = entity->ExistingMainController<LocationInstance>();
    actionViewPoint->SetPosition(ActionViewPosition(Location().LocationNumber()));
    // Below every valid index, so the first SetGrade passes even for grade 0.
    currentGradeIndex = -1;

    OnStatus(Location().Status());
    if (Location().Status() == LocationAvailabilityStatus::AlreadyOpened) return Open();
    closedState->Load();
}

void LocationBehaviour::Disable() {
    // The status None ends the money watch and stops the effect without needing the location,
    // which is let go next.
    OnStatus(LocationAvailabilityStatus::None);
    locationInstance.reset();
    gradeHandle.Release();
    currentGrade = nullptr;
}

void LocationBehaviour::OnPreCityUnload() {
    // Admission closes first, so a training that ends during the unload draws nobody from a queue.
    directToExercise = false;
    if (currentGrade) currentGrade->OnPreCityUnload();
    gradeHandle.Release();
}

LocationInstance& LocationBehaviour::Location() const {
    const auto location = locationInstance.lock();
    if (!location) throw std::logic_error(Object().Path() + " is no location's site");
    return *location;
}

Handle<ActionViewBehaviour> LocationBehaviour::GetActionView() const {
    return currentGrade ? currentGrade->actionView : nullptr;
}

void LocationBehaviour::OnStatus(LocationAvailabilityStatus status) {
    if (!availabilityEffect) return;
    // The old watch goes whatever the new status is, so two are never running at once.
    moneyWatch.Dispose();
    if (status != LocationAvailabilityStatus::Available) return availabilityEffect->Stop();

    // The effect changes only when affordability does: at a cost of 500, money going from 400 to
    // 450 to 600 stops it once, then plays it once.
    moneyWatch =
        Game::MoneyController()
            .Money.Select([cost = Location().Archetype()->PurchaseCost()](BigNumber money) { return money >= cost; })
            .DistinctUntilChanged()
            .Subscribe(
                [this](bool affordable) { affordable ? availabilityEffect->Play() : availabilityEffect->Stop(); })
            .AddTo(*this);
}

void LocationBehaviour::Open() {
    guests.clear();
    closedState->Release();
    openedState->Load();
    SetGrade(Location().CurrentGrade.Value());
}

void LocationBehaviour::SetGrade(const LocationUpgrade& grade) {
    if (!UpgradeRequired(grade.index)) return;
    // This must precede the forced completions below, or an individual location would send queued
    // guests to spots about to be unloaded.
    directToExercise = false;
    UnloadCurrentGrade();
    currentGradeIndex = grade.index;
    LoadNewGrade(grade.index);
}

bool LocationBehaviour::UpgradeRequired(int targetGradeIndex) const {
    // With three looks, going from grade 0 to 5 loads the last look and stores 5; grade 6 then
    // changes nothing, because 5 is already past the last index.
    return currentGradeIndex < targetGradeIndex && currentGradeIndex < std::ssize(gradeAssets) - 1;
}

void LocationBehaviour::UnloadCurrentGrade() {
    // Visitors are sent on while the grade and its spots still exist.
    CompleteAllTrainings();
    if (const auto grade = std::exchange(currentGrade, nullptr)) grade->Unload(Location());
    gradeHandle.Release();
}

void LocationBehaviour::LoadNewGrade(int gradeIndex) {
    const TemplateRef& look = gradeAssets[std::min<std::size_t>(gradeIndex, gradeAssets.size() - 1)];
    gradeHandle = InstantiateAsync(look, &Object()).AddTo(*this);
    gradeHandle.Then([this](const Handle<SceneObject>& root) {
        // A load that yields no object leaves the site without a grade, and admission stays
        // closed.
        if (root) OnGradeLoaded(*root);
    });
}

void LocationBehaviour::OnGradeLoaded(SceneObject& root) {
    currentGrade = root.Get<GradeBehaviour>();
    currentGrade->Load(Location());
    currentGrade->actionView->Object().SetPosition(actionViewPoint->Position());
    // Spots are set before admission opens, so guests already queued are placed ahead of new
    // arrivals.
    SetTrainingSpots(Location().EquipGrade.Value());
    directToExercise = true;
}

void LocationBehaviour::SetTrainingSpots(const SpotsGrade& spotsGrade) {
    // A grade that is still loading takes the current tier when it arrives.
    if (!currentGrade) return;
    currentGrade->SetTrainingSpots(spotsGrade);
    OnTrainingSpotsSet();
}

void LocationBehaviour::OnFastTrainingsStarted() {
    if (fastTrainingsEffect) fastTrainingsEffect->Play();
    if (currentGrade) currentGrade->OnFastTrainingsStarted();
}

void LocationBehaviour::OnFastTrainingsFinished() {
    if (fastTrainingsEffect) fastTrainingsEffect->Stop();
}

void LocationBehaviour::CompleteAllTrainings() {
    // Each spot takes itself off the list as it finishes.
    for (const auto& spot : std::vector(guests)) spot->ForceComplete();
    guests.clear();
}

bool LocationBehaviour::HasFreeSpot() const {
    return currentGrade && currentGrade->CanAccomodateGuest();
}

StatePtr LocationBehaviour::TakeSpot(IAgent& agent, bool startOnApproach) {
    // This needs a loaded grade; HasFreeSpot tests for that too.
    const auto spot = currentGrade->GetTrainingSpot(agent);
    if (!spot) return nullptr;
    // The spot is given its site and start mode before it is handed out as the agent's state.
    spot->locationBehaviour = this;
    spot->startOnApproach = startOnApproach;
    guests.push_back(spot);
    return SceneState(spot);
}

} // namespace Project
