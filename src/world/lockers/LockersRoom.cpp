/*
 * Hands lockers to arriving guests and, while none is free, sends them to a queue. Two records
 * must move together: the sections behind `behaviour` know which lockers are taken and
 * `OccupiedLockers` knows how many, so OccupyLocker and FreeLocker change both. Whatever makes
 * room, a returned locker or a bought grade, ends by drawing guests from the queue.
 */
#include "world/lockers/LockersRoom.h"

#include "app/Game.h"
#include "app/analytics/WorldEvents.h"
#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"
#include "visitors/guests/Guest.h"
#include "visitors/guests/Routes.h"
#include "world/lockers/LockerVisits.h"
#include "world/lockers/LockersRoomBehaviour.h"
#include "world/money/MoneyController.h"
#include "world/queues/GuestInQueue.h"
#include "world/queues/QueueController.h"

namespace Project {

void LockersRoomGrade::Describe(Fields& fields) {
    fields("lockersCount", lockersCount);
    fields("cost", cost);
}

void LockersRoomSettingsComponent::Describe(Fields& fields) {
    fields("lockersRoomGrades", lockersRoomGrades);
}

void LockersRoomSettingsComponent::Read(const Node& node) {
    ReadOnlyComponent::Read(node);
    if (lockersRoomGrades.empty()) node["lockersRoomGrades"].Fail("there must be at least one");
    // Neither `index` nor `isFinal` comes from content; both follow from the place in the list.
    // Three grades get the indices 0, 1 and 2, and only the last is final.
    for (int i = 0; i < LockersGradesCount(); ++i) lockersRoomGrades[i].index = i;
    lockersRoomGrades.back().isFinal = true;
}

const LockersRoomGrade& LockersRoomSettingsComponent::GetLockersGrade(int index) const {
    // A saved grade past the end of a shorter table gives the last one: 7 among five grades
    // becomes 4.
    return lockersRoomGrades[std::clamp(index, 0, LockersGradesCount() - 1)];
}

void LockersRoomStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(currentGrade);
}

void LockersRoomStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(currentGrade);
}

void LockersRoom::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    settings = entity->Require<LockersRoomSettingsComponent>();
    status = entity->GetOrAdd<LockersRoomStatusComponent>();
    Grade.Set(settings->GetLockersGrade(status->currentGrade));
}

void LockersRoom::Initialize() {
    MainController::Initialize();
    PublishInitialized();
}

void LockersRoom::FinishInitialization() {
    behaviour = entity->GetExistingController<Project::LockersRoomBehaviour>();
    queueController = entity->GetExistingController<QueueController>();
    behaviour->SetLockersCount(LockersCount());
    exitRoutes = GameObject()->GetInChildren<ExitRoutesBehaviour>();
}

BigNumber LockersRoom::GetNextUpgradeCost() const {
    return IsLastUpgrade() ? BigNumber() : settings->GetLockersGrade(Grade.Value().index + 1).cost;
}

bool LockersRoom::Upgrade() {
    const BigNumber cost = GetNextUpgradeCost();
    // GetNextUpgradeCost gives zero at the last grade, so the price alone would not stop a
    // purchase there.
    if (IsLastUpgrade() || !Game::MoneyController().TrySpendMoney(cost)) return false;

    status->currentGrade = Grade.Value().index + 1;
    const LockersRoomGrade& grade = settings->GetLockersGrade(status->currentGrade);
    // The sections open before `Grade` is set, because HasFreeLockers goes by `Grade`: a guest let
    // in earlier could find no locker.
    behaviour->SetLockersCount(grade.lockersCount);
    Grade.Set(grade);
    UpgradeLockersRoomEvent(status->currentGrade, cost).AutoLog();
    DirectQueueToFreeLockers();
    return true;
}

int LockersRoom::QueueLength() const {
    return queueController->Length();
}

Handle<Locker> LockersRoom::GetLocker(int index) const {
    return behaviour->GetLocker(index);
}

int LockersRoom::OccupyLocker() {
    const int index = behaviour->OccupyRandomLocker();
    if (index >= 0) OccupiedLockers.Set(OccupiedLockers.Value() + 1);
    return index;
}

void LockersRoom::FreeLocker(int index) {
    // A locker that was free already must not lower the count again, or HasFreeLockers would
    // promise lockers that are not there.
    if (!behaviour->FreeLocker(index)) return;
    OccupiedLockers.Set(OccupiedLockers.Value() - 1);
    DirectQueueToFreeLockers();
}

bool LockersRoom::CanAccomodateGuest(IAgent&) const {
    return HasFreeLockers() || queueController->HasSpaceForGuest();
}

StatePtr LockersRoom::AccommodateGuest(IAgent& agent) {
    if (HasFreeLockers()) return AgentInLockersRoom(agent);
    return queueController->HasSpaceForGuest() ? queueController->EnqueueGuest(agent) : nullptr;
}

StatePtr LockersRoom::AgentInLockersRoom(IAgent& agent) {
    auto& guest = dynamic_cast<Guest&>(agent);
    const int index = OccupyLocker();
    // HasFreeLockers only compares counts. If the sections still find nothing, the guest gets an
    // empty state and not a visit to locker -1.
    if (index < 0) return State<EmptyState>();
    return State<VisitLockersRoomBeforeTraining>(index, guest);
}

void LockersRoom::DirectQueueToFreeLockers() {
    // Each round takes one guest from the queue. With three free lockers and two guests waiting,
    // both go in and the third DequeueGuest ends the loop.
    while (HasFreeLockers()) {
        const auto next = queueController->DequeueGuest();
        if (!next) return;
        next->ExitQueue(AgentInLockersRoom(next->Agent()));
    }
}

} // namespace Project
