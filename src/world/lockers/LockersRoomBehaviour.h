#pragma once

#include "core/controllers/EntityBehaviour.h"
#include "engine/content/Loading.h"

namespace Project {

class ActionViewBehaviour;
class Locker;
class LockerSection;
class Route;

/// The lockers room as the scene shows it: sections that fill up one after another, and a decor that grows with them.
class LockersRoomBehaviour final : public EntityBehaviour {
public:
    void Describe(Fields& fields) override;

    void SetLockersCount(int count);
    Handle<Locker> GetLocker(int index) const;
    /// The index of a locker that was free, or -1.
    int OccupyRandomLocker();
    /// False if it was free already.
    bool FreeLocker(int index);

    Handle<Route> GetRandomProceedToLockersRoute() const;
    const Handle<ActionViewBehaviour>& LoadActionView() const { return actionView; }

private:
    const TemplateRef& Decor() const;

    std::vector<Handle<LockerSection>> sections;
    // For up to two, four and six sections, and for more.
    TemplateRef firstRowDecor;
    TemplateRef secondRowDecor;
    TemplateRef thirdRowDecor;
    TemplateRef fourthRowDecor;
    Handle<ActionViewBehaviour> actionView;
    /// From the entrance zone to the room.
    std::vector<Handle<Route>> proceedToLockersRoutes;

    int activeSectionsCount = 0;
    InstanceLoading currentHandle;
};

} // namespace Project
