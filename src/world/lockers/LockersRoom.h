#pragma once

#include "core/controllers/MainController.h"
#include "core/states/StackState.h"
#include "engine/reactive/Reactive.h"
#include "world/cities/Facility.h"
#include "world/money/BigNumber.h"

namespace Project {

class ExitRoutesBehaviour;
class IAgent;
class Locker;
class LockersRoomBehaviour;
class QueueController;

/// One size of the lockers room.
struct LockersRoomGrade {
    void Describe(Fields& fields);
    bool operator==(const LockersRoomGrade&) const = default;

    int lockersCount = 0;
    /// Of this grade.
    BigNumber cost;
    int index = 0;
    bool isFinal = false;
};

/// Every size of the lockers room, the first being where a city starts.
class LockersRoomSettingsComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;
    void Read(const Node& node) override;

    int LockersGradesCount() const { return static_cast<int>(lockersRoomGrades.size()); }
    /// The nearest that exists.
    const LockersRoomGrade& GetLockersGrade(int index) const;

    std::vector<LockersRoomGrade> lockersRoomGrades;
};

/// The size that has been bought, from 0.
class LockersRoomStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::int32_t currentGrade = 0;
};

/// Where guests change. Each keeps a locker for the whole visit, so the lockers limit how many are inside.
class LockersRoom final : public MainController, public IAgentStateSource {
public:
    void SetEntity(const EntityPtr& value) override;
    void Initialize() override;

    const Handle<Project::LockersRoomBehaviour>& LockersRoomBehaviour() const { return behaviour; }
    const Handle<ExitRoutesBehaviour>& ExitRoutes() const { return exitRoutes; }

    /// From 1.
    int CurrentUpgradeLevel() const { return Grade.Value().index + 1; }
    int MaxUpgradeLevel() const { return settings->LockersGradesCount(); }
    bool IsLastUpgrade() const { return Grade.Value().isFinal; }
    /// Zero at the last grade.
    BigNumber GetNextUpgradeCost() const;
    bool Upgrade();

    int LockersCount() const { return Grade.Value().lockersCount; }
    bool HasFreeLockers() const { return OccupiedLockers.Value() < LockersCount(); }
    int QueueLength() const;
    Handle<Locker> GetLocker(int index) const;
    /// The index of a locker that was free, or -1.
    int OccupyLocker();
    /// The next in the queue gets a locker at once.
    void FreeLocker(int index);

    bool CanAccomodateGuest(IAgent& agent) const;
    /// The agent must be a guest. Null if there is no room after all.
    StatePtr AccommodateGuest(IAgent& agent);

    Reactive<LockersRoomGrade> Grade;
    Reactive<int> OccupiedLockers;

private:
    void FinishInitialization() override;

    StatePtr AgentInLockersRoom(IAgent& agent);
    void DirectQueueToFreeLockers();

    std::shared_ptr<LockersRoomSettingsComponent> settings;
    std::shared_ptr<LockersRoomStatusComponent> status;
    Handle<Project::LockersRoomBehaviour> behaviour;
    Handle<QueueController> queueController;
    Handle<ExitRoutesBehaviour> exitRoutes;
};

} // namespace Project
