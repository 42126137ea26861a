/*
 * Joins the tents' settings and saved progress to the scene objects of the loaded city. SetEntity
 * fetches the two components, Enable links the scene root and hands each tent its status, and
 * OnPreCityUnload lets the root go while the statuses stay. One index means the same tent in the
 * settings, the statuses and the scene's list. Purchases spend gems first, then change the shared
 * status, and notify the tent when its look or its running delay depends on the change.
 */
#include "world/tents/FoodsTentMechanic.h"

#include <ranges>

#include "app/Game.h"
#include "app/analytics/GemEvents.h"
#include "engine/scene/Runtime.h"
#include "world/cities/City.h"
#include "world/money/GemsController.h"
#include "world/tents/FoodsTentBehaviour.h"

namespace Project {
namespace {

bool Stands(const FoodsTentMechanic::Tent& tent) {
    return tent->State() != TentState::Unavailable;
}

} // namespace

void FoodsTentMechanic::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    settings = entity->Require<FoodTentsSettings>();
    status = entity->GetOrAdd<TentsStatusComponent>();
}

void FoodsTentMechanic::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void FoodsTentMechanic::Enable() {
    // A missing object has been logged, and the city goes without tents.
    if (!entity->LinkToExistingSceneObject()) return;
    mechanicBehaviour = entity->GameObject()->GetInChildren<FoodsTentMechanicBehaviour>();
    // Must come before the loop, because it adds the missing statuses that `at` reads below.
    ApplySettings(Game::City().CityType());
    for (int index = 0; index < std::ssize(Tents()); ++index) {
        // The tent shares the status object with the saved component, so later changes of state
        // reach it without a copy.
        Tents()[index]->SetStatus(status->statuses.at(index), index);
    }
}

void FoodsTentMechanic::OnPreCityUnload() {
    // The exchange leaves null behind, so a second call, or a city without tents, unlinks nothing.
    if (std::exchange(mechanicBehaviour, nullptr)) entity->UnlinkGameObject();
}

void FoodsTentMechanic::ApplySettings(CityType city) {
    auto& statuses = status->statuses;
    for (std::size_t index = 0; index < settings->tentInfos.size(); ++index) {
        // Grows the list one row at a time: with two saved statuses and four rows, indices 2 and 3
        // each append a new one.
        if (index == statuses.size()) statuses.push_back(std::make_shared<TentStatus>());
        const TentInfo& row = settings->tentInfos[index];
        // Taking the greater state keeps progress: a row that says `Locked` raises an unavailable
        // tent but leaves an unlocked one as it is. Rows meant for later cities change nothing
        // yet.
        if (city >= row.availableSince) statuses[index]->state = std::max(statuses[index]->state, row.state);
    }
}

TentTiers<TentIncomeInfo> FoodsTentMechanic::GetIncomes(int index) const {
    return settings->Incomes(index, GetStatus(index).incomeTier);
}

TentTiers<TentIntervalInfo> FoodsTentMechanic::GetIntervals(int index) const {
    return settings->Intervals(index, GetStatus(index).intervalTier);
}

std::pair<BigNumber, BigNumber> FoodsTentMechanic::OneTimeIncomes(int index) const {
    return settings->OneTimeIncomes(index, GetStatus(index).incomeTier);
}

std::pair<TimeSpan, TimeSpan> FoodsTentMechanic::OneTimeIntervals(int index) const {
    return settings->OneTimeIntervals(index, GetStatus(index).intervalTier);
}

BigNumber FoodsTentMechanic::GenerateMoney(int index) const {
    return settings->OneTimeIncome(index, GetStatus(index).incomeTier, Chance().Value());
}

float FoodsTentMechanic::GenerateTime(int index) const {
    // A factor of 0.75 with bounds of 20 and 50 draws a delay between 15 and 37.5 seconds.
    return GetIntervals(index).current.factor *
           Chance().Range(settings->minMoneyGenerationDelay, settings->maxMoneyGenerationDelay);
}

void FoodsTentMechanic::Unlock(int index) {
    const auto& tent = status->statuses.at(index);
    const int cost = settings->UnlockCost(index);
    // The state is tested first, so that no gems are spent on a tent that is not locked.
    if (tent->state != TentState::Locked || !Game::GemsController().TrySpendGems(cost)) return;
    tent->state = TentState::Unlocked;
    // Runs the tent's whole setup again, which swaps its objects and starts its first delay.
    Tents().at(index)->SetStatus(tent, index);
    SendTentUnlockEvent(cost, index).AutoLog();
}

bool FoodsTentMechanic::TryPayForTier(int index, const TentTierInfo* tier) const {
    // Spending comes last in the chain, after the checks that can refuse. A null tier means that
    // the last one has been reached.
    return GetStatus(index).state == TentState::Unlocked && tier && Game::GemsController().TrySpendGems(tier->gemsCost);
}

bool FoodsTentMechanic::UpgradeIncome(int index) {
    const TentTierInfo* next = GetIncomes(index).next;
    if (!TryPayForTier(index, next)) return false;
    // `next` points into the settings, so it still describes the tier just bought after the status
    // moves on. The tent needs no notice, because GenerateMoney reads the tier at collection.
    const int tier = ++status->statuses[index]->incomeTier;
    SendTentIncomeEvent(next->gemsCost, tier).AutoLog();
    return true;
}

bool FoodsTentMechanic::UpgradeInterval(int index) {
    const TentTierInfo* next = GetIntervals(index).next;
    if (!TryPayForTier(index, next)) return false;
    const int tier = ++status->statuses[index]->intervalTier;
    SendTentIntervalEvent(next->gemsCost, tier).AutoLog();
    // The running delay was drawn with the old tier's factor, so the tent has to compare it with a
    // new draw.
    Tents().at(index)->OnIntervalUpgrade();
    return true;
}

const std::vector<FoodsTentMechanic::Tent>& FoodsTentMechanic::Tents() const {
    return mechanicBehaviour->infos;
}

FoodsTentMechanic::Tent FoodsTentMechanic::GetTentForLocation(LocationType locationType) const {
    return mechanicBehaviour ? mechanicBehaviour->GetTentForLocation(locationType) : nullptr;
}

FoodsTentMechanic::Tent FoodsTentMechanic::Next(int index) const {
    // Wraps to the first tent at the end of the list or at an unavailable neighbour. With tents 0
    // to 2 standing out of five, the one after 2 is 0.
    return index + 1 < std::ssize(Tents()) && Stands(Tents()[index + 1]) ? Tents()[index + 1] : Tents().front();
}

FoodsTentMechanic::Tent FoodsTentMechanic::Previous(int index) const {
    if (index > 0) return Tents().at(index - 1);
    // From the first tent, goes round to the last one that stands, skipping unavailable tents at
    // the end.
    for (const Tent& tent : Tents() | std::views::reverse) {
        if (Stands(tent)) return tent;
    }
    return Tents().front();
}

int FoodsTentMechanic::TotalInCurrentCity() const {
    // Counts the unbroken run from the front, so it relies on tents becoming available in list
    // order.
    return static_cast<int>(std::ranges::find_if_not(Tents(), Stands) - Tents().begin());
}

void FoodsTentMechanic::ForceMoneyReady(bool forceAll) {
    // The tent itself ignores the call if it is locked or already full.
    if (!forceAll) return Tents().front()->ForceMoneyReady();
    for (const Tent& tent : Tents()) tent->ForceMoneyReady();
}

void FoodTentForceReady::Enter(IStackStateMachine& machine) {
    Game::FoodsTentMechanic().ForceMoneyReady(/*forceAll*/ false);
    machine.StateCompleted(*this);
}

} // namespace Project
