#pragma once

#include <memory>
#include <vector>

#include "core/Namespaces.h"
#include "engine/content/Asset.h"
#include "engine/navigation/SplinePath.h"
#include "engine/reactive/Reactive.h"

namespace Project {

class ActionViewBehaviour;
class Stable;
struct StableGradeInfo;

/// One horse's place, and its way in and out.
class Stall final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    // Both shape the stall's one path, so each replaces the one before.
    Handle<SplinePath> ParkingPath(Vec3 fromPosition) const;
    Handle<SplinePath> DeparturePath(Vec3 targetPosition) const;

    Handle<SceneObject> mountDismountPosition;

private:
    /// In the path's own space.
    std::vector<Vec3> WayIn(Vec3 outside) const;

    /// From the road to the horse's place.
    std::vector<Handle<SceneObject>> waypoints;
    Handle<SplinePath> pathGenerator;
};

/// The stable as a city shows it: the stalls of its grade, and which of them are taken.
class StableBehaviour final : public Behaviour {
public:
    static constexpr int StallsInSection = 4;

    void Describe(Fields& fields) override;

    void Enable(const std::shared_ptr<Stable>& value);
    void SetGrade(const StableGradeInfo& grade);

    int StallsAvailable() const;
    bool AnyStallAvailable() const { return StallsOccupied.Value() < StallsAvailable(); }
    /// The index of a stall that was free, or -1.
    int OccupyRandomStall();
    void FreeStall(int stallIndex);
    /// The first stall stands in for one that the scene lacks.
    const Handle<Stall>& GetStallAtIndex(int index) const;

    /// Made on first use; null if the stable has none.
    Handle<ActionViewBehaviour> GetActionView();

    Reactive<int> StallsOccupied;

private:
    void OnCreated() override;

    std::vector<Handle<SceneObject>> stallSections;
    /// Unless content lists them, every stall under this object, in order.
    std::vector<Handle<Stall>> stalls;
    TemplateRef actionViewTemplate;
    Handle<SceneObject> actionViewPoint;
    Handle<ActionViewBehaviour> actionView;
    std::weak_ptr<Stable> stable;
    std::vector<bool> occupiedStalls;
};

} // namespace Project
