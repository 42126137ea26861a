/*
 * Keeps one location's level and tiers in its entity's components and publishes what follows from
 * them as reactive values. An upgrade first spends the money, then writes the component, then
 * looks up the new grade in the archetype's curves and publishes it. The raw price of a level
 * passes through the multipliers into `Price`, and from there into `IncomePerMinute`, so a change
 * to any subscribed factor runs down the same path. The archetype and the behaviour are found in
 * `PrimeInitialization`, which has to run before `FinishInitialization` and before any call that
 * reads the curves.
 */
#include "world/locations/LocationInstance.h"

#include "app/Game.h"
#include "app/analytics/WorldEvents.h"
#include "world/cities/City.h"
#include "world/cities/IncomeController.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationArchetype.h"
#include "world/locations/LocationBehaviour.h"
#include "world/money/MasterOfCoins.h"
#include "world/money/MoneyController.h"
#include "world/promotions/FastTrainingsPromotion.h"
#include "world/realm/Realm.h"

namespace Project {

void LocationInstance::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    locationType = entity->Require<LocationTypeComponent>()->locationType;
    availability = entity->Require<LocationAvailabilityComponent>();
    instanceState = entity->GetOrAdd<InstanceStateComponent>();
}

void LocationInstance::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

// The archetype has to be found first, because `Curves()` reads through it for every value set
// below.
void LocationInstance::PrimeInitialization() {
    archetype = Game::Realm().GetArchetype(locationType);
    if (!archetype) throw std::runtime_error("The realm has no archetype for " + ToString());
    behaviour = entity->GetExistingController<Project::LocationBehaviour>();

    DurationGrade.Set(Curves().GetGradeForTier(instanceState->durationTierIndex));
    EquipGrade.Set(Curves().GetEquipGrade(instanceState->equipTierIndex));
    // The level is cut back in the component itself, while the two tiers above are only limited
    // inside their lookups. Without this, `InfoForLevel` would go on growing the price and cost
    // past the last grade's end.
    instanceState->level = std::min(instanceState->level, Curves().upgrades.back().finalLevel);
    CurrentGrade.Set(ApplyLevel());
}

void LocationInstance::FinishInitialization() {
    const City& city = Game::City();
    // `RecalculatePrice` reads every factor afresh, so the streams only have to say that something
    // changed. `KFactor` is no part of the price, but it belongs here because the recalculation
    // ends with the income, which does use it.
    const Stream<> priceSources[] = {
        RawPrice.Changes().AsUnit(),
        archetype->RewardFactor.Changes().AsUnit(),
        archetype->ResearchGrade.Changes().AsUnit(),
        city.IncomeFactor().Changes().AsUnit(),
        city.KFactor().Changes().AsUnit(),
        Game::MasterOfCoins().OnMultipliersChanged(),
    };
    for (const auto& source : priceSources) source.Subscribe([this] { RecalculatePrice(); }).AddTo(*this);
    // Gives the first price without waiting for one of the sources to change.
    RecalculatePrice();

    // Only a block by another location is waited out here; `BlockedByCity` is left as it is.
    if (Status() == LocationAvailabilityStatus::BlockedByLocation) WaitForBlockingLocation();
}

void LocationInstance::OnPreCityUnload() {
    if (behaviour) behaviour->OnPreCityUnload();
}

// Empty until `PrimeInitialization` has found the archetype.
std::string LocationInstance::Name() const {
    return archetype ? archetype->Name() : std::string();
}

const LocationUpgradesComponent& LocationInstance::Curves() const {
    return archetype->Upgrades();
}

bool LocationInstance::MaxLevelReached() const {
    return Level.Value() >= Curves().upgrades.back().finalLevel;
}

float LocationInstance::TrainingDuration() const {
    return DurationGrade.Value().rawDuration * archetype->CoachFactor();
}

float LocationInstance::GroupDelay() const {
    return DurationGrade.Value().rawGroupDelay * archetype->CoachFactor();
}

// The promotion replaces the duration instead of scaling it. Income is worked out from
// `TrainingDuration`, so it does not rise while the promotion runs.
float LocationInstance::ActualTrainingDuration() const {
    const bool fast = Game::City().FastTrainingsPromotion()->State.Value() == PromotionState::Active;
    return fast ? archetype->Settings().fastTrainingDuration : TrainingDuration();
}

// A second call does nothing, so the purchase is logged once.
void LocationInstance::Open() {
    if (Status() == LocationAvailabilityStatus::AlreadyOpened) return;
    SetStatus(LocationAvailabilityStatus::AlreadyOpened);
    behaviour->Open();
    RecalculateIncomePerMinute();
    LocationPurchasedEvent(LocationNumber(), archetype->PurchaseCost()).AutoLog();
}

// `UpgradeCost` was set by the last `ApplyLevel` and so belongs to the current level. A refusal
// changes nothing, and at the top level no money is even asked for.
bool LocationInstance::UpgradeLevel(bool setGrade) {
    if (MaxLevelReached() || !Game::MoneyController().TrySpendMoney(UpgradeCost.Value())) return false;

    const int level = ++instanceState->level;
    // `CurrentGrade` still holds the grade from before this upgrade. If that grade runs from level
    // 10 to 25, reaching 25 logs the cost of all fifteen steps.
    if (const LocationUpgrade& current = CurrentGrade.Value(); level == current.finalLevel) {
        const BigNumber totalCost = Curves().TotalUpgradeCost(current.startLevel, current.finalLevel);
        LocationGradeCompletedEvent(LocationNumber(), level, totalCost).AutoLog();
    }

    const LocationUpgrade& grade = ApplyLevel();
    // The level, price and cost have already moved on. If `setGrade` is false, `CurrentGrade`
    // stays behind, and the next call with true finds the indexes different and catches up.
    if (setGrade && grade.index != CurrentGrade.Value().index) {
        behaviour->SetGrade(grade);
        CurrentGrade.Set(grade);
    }
    return true;
}

void LocationInstance::UpgradeDuration() {
    const Project::DurationGrade current = DurationGrade.Value();
    if (current.isFinal || !Game::MoneyController().TrySpendMoney(current.upgradeCost)) return;

    instanceState->durationTierIndex = current.tier + 1;
    DurationGrade.Set(Curves().GetGradeForTier(instanceState->durationTierIndex));
    DurationUpgradeEvent(locationType, instanceState->durationTierIndex).AutoLog();
    RecalculateKFactor();
}

bool LocationInstance::UpgradeTrainingSpots() {
    // A copy, because the event below reports the price paid after `EquipGrade` has moved to the
    // next tier.
    const SpotsGrade current = EquipGrade.Value();
    // The level is checked before the money, so a location that is not ready costs the player
    // nothing.
    if (current.isFinal || Level.Value() < current.nextRequiredLevel) return false;
    if (!Game::MoneyController().TrySpendMoney(current.nextUpgradeCost)) return false;

    instanceState->equipTierIndex = current.index + 1;
    EquipGrade.Set(Curves().GetEquipGrade(instanceState->equipTierIndex));
    behaviour->SetTrainingSpots(EquipGrade.Value());
    UpgradeTrainingSpotsEvent(LocationNumber(), current.nextUpgradeCost, CurrentSpotsAmount()).AutoLog();
    RecalculateKFactor();
    return true;
}

/// Returns the grade that the level lies in.
const LocationUpgrade& LocationInstance::ApplyLevel() {
    const LevelInfo info = Curves().InfoForLevel(instanceState->level);
    Level.Set(instanceState->level);
    RawPrice.Set(info.price);
    UpgradeCost.Set(info.cost);
    // The reference points to a row of the archetype's curves, not into the local `info`, so it
    // outlives this call.
    return info.grade;
}

void LocationInstance::RecalculatePrice() {
    const BigNumber price = RawPrice.Value() * archetype->PriceFactor() * archetype->RewardFactor.Value() *
                            Game::City().IncomeFactor().Value();
    Price.Set(Game::MasterOfCoins().Operate(price));
    RecalculateIncomePerMinute();
}

// With 12-second trainings and 2 spots there are 60 / 12 * 2 = 10 trainings a minute. At a price
// of 5 and a `KFactor` of 1, that makes 10 * 5 * 1 * 0.8 = 40.
void LocationInstance::RecalculateIncomePerMinute() {
    IncomePerMinute.Set(TrainingsPerMinute() * Price.Value() * Game::City().KFactor().Value() * FlowConstant);
}

// The city goes first, since the income reads its factor. The income is then recalculated even if
// the factor came out the same, because this location's own duration or spots may have changed.
void LocationInstance::RecalculateKFactor() {
    Game::City().IncomeController()->RecalculateKFactor();
    RecalculateIncomePerMinute();
}

void LocationInstance::WaitForBlockingLocation() {
    const auto& locations = *Game::City().LocationsController();
    // A blocker that is already open won't be added again, so waiting for it would never end.
    if (locations.IsOpened(BlockingLocation())) return SetStatus(LocationAvailabilityStatus::Available);

    locations.OpenedLocations.Added
        .First([blocker = BlockingLocation()](const auto& opened) { return opened->LocationType() == blocker; })
        .Subscribe([this] {
            // The status may have moved on during the wait. Without this check, a location that
            // was opened meanwhile would fall back to `Available`.
            if (Status() == LocationAvailabilityStatus::BlockedByLocation) {
                SetStatus(LocationAvailabilityStatus::Available);
            }
        })
        .AddTo(*this);
}

// The component is written and the behaviour told before the change is published, so listeners
// find both up to date. Setting the same status again tells nobody.
void LocationInstance::SetStatus(LocationAvailabilityStatus status) {
    if (availability->status == status) return;
    availability->status = status;
    behaviour->OnStatus(status);
    entity->PublishChanged(availability);
}

int LocationInstance::QueueLength() const {
    return behaviour->QueueLength();
}

bool LocationInstance::CanAccomodateGuest(IAgent& agent) const {
    return behaviour->CanAccomodateGuest(agent);
}

StatePtr LocationInstance::AccommodateGuest(IAgent& agent) {
    return behaviour->AccomodateGuest(agent);
}

} // namespace Project
