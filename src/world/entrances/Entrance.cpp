/*
 * Runs one gate: who may pass, who has to queue, and what opening and upgrading it cost. A guest
 * who finds the gate free gets a state from EntranceBehaviour that takes him through, and others
 * go to QueueController. When the guest at the gate has paid, that state calls FreeEntrance, which
 * brings in the next from the queue. The tier is kept in the status component, and Grade is
 * derived from it.
 */
#include "world/entrances/Entrance.h"

#include "app/Game.h"
#include "app/analytics/WorldEvents.h"
#include "core/links/SceneObjectLinks.h"
#include "world/entrances/EntranceBehaviour.h"
#include "world/entrances/EntranceZone.h"
#include "world/money/MoneyController.h"
#include "world/queues/GuestInQueue.h"
#include "world/queues/QueueController.h"

namespace Project {

void Entrance::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    settings = entity->Require<EntranceSettingsComponent>();
    status = entity->GetOrAdd<EntranceStatusComponent>();
    Grade.Set(settings->GetGradeForTier(status->tier));
}

void Entrance::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void Entrance::PrimeInitialization() {
    queueController = entity->GetExistingController<QueueController>();
    entranceBehaviour = entity->GetExistingController<EntranceBehaviour>();
}

int Entrance::QueueLength() const {
    return queueController->Length();
}

const Reactive<int>& Entrance::QueueLengthReactive() const {
    return queueController->LengthReactive;
}

bool Entrance::CanAccomodateGuest(IAgent&) const {
    return isEntranceFree || queueController->HasSpaceForGuest();
}

StatePtr Entrance::AccommodateGuest(IAgent& agent) {
    // Testing and claiming the gate is one step. If three guests come to a free gate, the first
    // gets the way through and the other two are queued.
    if (!std::exchange(isEntranceFree, false)) return queueController->EnqueueGuest(agent);
    return entranceBehaviour->AccommodateGuest(agent);
}

void Entrance::FreeEntrance() {
    isEntranceFree = true;
    // The flag must already be true here, or AccommodateGuest would send the dequeued guest back
    // into the queue instead of through the gate.
    if (const auto next = queueController->DequeueGuest()) next->ExitQueue(AccommodateGuest(next->Agent()));
}

bool Entrance::Open() {
    // The status is tested first, so a gate that isn't next in line costs nothing.
    if (Status() != EntranceStatus::Available || !Game::MoneyController().TrySpendMoney(PurchaseCost())) return false;
    SetStatus(EntranceStatus::Opened);
    entranceBehaviour->Open();
    Game::EntranceZone().OnEntranceOpened(*this, PurchaseCost());
    return true;
}

void Entrance::Upgrade() {
    const EntranceGrade current = Grade.Value();
    if (current.isFinal || !Game::MoneyController().TrySpendMoney(current.upgradeCost)) return;
    // A grade counts from 1, so its number is the next tier's index.
    status->tier = current.tier;
    // Grade is computed from the stored tier, so the tier has to be written first. EntranceZone
    // listens to Grade and recalculates its flow.
    Grade.Set(settings->GetGradeForTier(status->tier));
    EntranceUpgradeEvent(entity->Require<SceneObjectLinkComponent>()->number, status->tier).AutoLog();
}

void Entrance::OnInstantEnterBoostStarted() {
    // A gate opened while a boost is running gets this call from EntranceZone at that moment.
    if (Status() == EntranceStatus::Opened) entranceBehaviour->OnInstantEnterBoostStarted();
}

void Entrance::OnInstantEnterBoostFinished() {
    if (Status() == EntranceStatus::Opened) entranceBehaviour->OnInstantEnterBoostFinished();
}

} // namespace Project
