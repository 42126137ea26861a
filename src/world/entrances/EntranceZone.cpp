/*
 * Creates a city's gates, spreads guests over the opened ones and runs the fast entrance
 * promotion. Add sorts the gates, so the opened ones are the first OpenedEntrancesCount of the
 * list; flow, queues and the choice of a gate all rest on that. The promotion goes from
 * NotAvailable to Available when a queue is long, then to Active on a reward or Cooldown on a
 * refusal, and a timer brings it back.
 */
#include "world/entrances/EntranceZone.h"

#include "app/Game.h"
#include "app/analytics/AdEvents.h"
#include "app/analytics/WorldEvents.h"
#include "core/controllers/ECF.h"
#include "engine/scene/Frame.h"
#include "visitors/guests/Routes.h"
#include "world/cities/City.h"
#include "world/entrances/Entrance.h"
#include "world/money/MasterOfCoins.h"

namespace Project {
namespace {

constexpr float SecondsBetweenChecks = 5.17f;

} // namespace

void EntranceZone::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    settings = entity->Require<EntranceZoneSettingsComponent>();
}

void EntranceZone::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void EntranceZone::PrimeInitialization() {
    OnInitialized<Entrance>().Subscribe([this](const auto& entrance) { Add(entrance); }).AddTo(*this);
    exitRoutes = GameObject()->GetInChildren<ExitRoutesBehaviour>();
    Frame::Interval(SecondsBetweenChecks).Subscribe([this] { EvaluateQueues(); }).AddTo(*this);
}

void EntranceZone::OnAfterCreated() {
    const int opened = settings->openedEntrancesCount;
    for (int i = 0; i < std::ssize(settings->configs); ++i) {
        const auto entrance = ECF::CreateWithEntityBuilder<Entrance>(settings->configs[i].id, entity->GetDimension());
        // With one gate opened at the start, the first is Opened, the second Available and the
        // rest Closed.
        entrance->SetStatus(i < opened    ? EntranceStatus::Opened
                            : i == opened ? EntranceStatus::Available
                                          : EntranceStatus::Closed);
    }
}

void EntranceZone::DisableClearEvents() {
    // Both timers' callbacks capture this zone, so they must not fire once it is being disabled.
    activeTimer.Cancel();
    cooldownTimer.Cancel();
}

void EntranceZone::Add(const std::shared_ptr<Entrance>& entrance) {
    entrances.push_back(entrance);
    // Sorting after each addition keeps the order of opening whatever order the gates arrive in.
    std::ranges::sort(entrances, {}, [](const auto& each) { return each->GetEntity().BlueprintId(); });
    if (entrance->Status() == EntranceStatus::Opened) OpenedEntrancesCount.Set(OpenedEntrancesCount.Value() + 1);
    entrance->Grade.Subscribe([this] { RecalculateGuestsFlow(); }).AddTo(*this);
}

std::span<const std::shared_ptr<Entrance>> EntranceZone::OpenedEntrances() const {
    // The count must not exceed the number of gates added so far.
    return std::span(entrances).first(OpenedEntrancesCount.Value());
}

void EntranceZone::RecalculateGuestsFlow() {
    float flow = 0;
    // Gates at 10 and 10.4 guests a minute give 20.4.
    for (const auto& entrance : OpenedEntrances()) flow += entrance->Grade.Value().guestsPerMinute;
    GuestsFlow.Set(flow);
}

BigNumber EntranceZone::EntranceFee() const {
    return Game::MasterOfCoins().Operate(settings->entranceFee * Game::City().IncomeFactor().Value());
}

int EntranceZone::GuestsInQueuesCount() const {
    int guests = 0;
    for (const auto& entrance : OpenedEntrances()) guests += entrance->QueueLength();
    return guests;
}

bool EntranceZone::CanAccomodateGuest(IAgent& agent) const {
    return std::ranges::any_of(OpenedEntrances(), [&](const auto& each) { return each->CanAccomodateGuest(agent); });
}

StatePtr EntranceZone::AccommodateGuest(IAgent& agent) {
    // Starting at a random gate spreads the guests over those that are equally empty.
    const int count = OpenedEntrancesCount.Value();
    // With three opened gates and a start of 2, the gates are compared in the order 2, 0, 1. Only
    // a strictly smaller number of guests replaces the best, so among equals the first one looked
    // at wins.
    const int start = Chance().Range(0, count);
    Entrance* best = entrances.at(start).get();
    for (int step = 1; step < count; ++step) {
        Entrance* candidate = entrances[(start + step) % count].get();
        if (candidate->TotalGuests() < best->TotalGuests()) best = candidate;
    }
    return best->AccommodateGuest(agent);
}

void EntranceZone::OnEntranceOpened(Entrance& entrance, BigNumber cost) {
    const int opened = OpenedEntrancesCount.Value() + 1;
    // The new count is also the index of the next gate: once two are opened, entrances[2] becomes
    // available. After the last gate there is none to offer.
    if (opened < std::ssize(entrances)) entrances[opened]->SetStatus(EntranceStatus::Available);
    // The flow is summed over the first gates up to this count, so it has to be raised before the
    // recalculation.
    OpenedEntrancesCount.Set(opened);
    RecalculateGuestsFlow();
    // The gate was not opened when the boost began and ignored the call then, so it is told now.
    if (fastEntranceBoost) entrance.OnInstantEnterBoostStarted();
    OpenEntranceEvent(opened, cost).AutoLog();
}

void EntranceZone::EvaluateQueues() {
    const auto isLong = [this](const auto& entrance) {
        return entrance->QueueLength() >= settings->queueLengthForFastEntranceOffer;
    };
    // One queue has to reach the limit by itself: with a limit of 6, three queues of 5 bring no
    // offer. While an offer, a boost or a cooldown lasts, no new offer is made.
    if (State.Value() != PromotionState::NotAvailable || std::ranges::none_of(entrances, isLong)) return;
    State.Set(PromotionState::Available);
    AdOfferEvent(AdSource()).AutoLog();
}

void EntranceZone::OnReward() {
    // A video can end after its city has gone.
    if (IsDisabling()) return;
    // The flag goes up before the gates are told, because cutting a wait short lets the next guest
    // come, and his EnterState reads it.
    fastEntranceBoost = true;
    for (const auto& entrance : entrances) entrance->OnInstantEnterBoostStarted();
    activeTimer.Start(settings->activeTime, [this] { SetNoneState(); });
    State.Set(PromotionState::Active);
}

void EntranceZone::OnReject() {
    if (IsDisabling()) return;
    State.Set(PromotionState::Cooldown);
    cooldownTimer.Start(settings->cooldownTime, [this] { SetNoneState(); });
}

// Both timers end here, so the end of a cooldown passes through the same reset as the end of a
// boost.
void EntranceZone::SetNoneState() {
    fastEntranceBoost = false;
    for (const auto& entrance : entrances) entrance->OnInstantEnterBoostFinished();
    State.Set(PromotionState::NotAvailable);
}

} // namespace Project
