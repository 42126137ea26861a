/*
 * Stall builds the paths between the outside and a parking place, and StableBehaviour keeps track
 * of which stalls are taken. Enable() must run before stalls are handed out, as it sizes the
 * flags. An index from OccupyRandomStall() stays taken until it is given to FreeStall(), and
 * StallsOccupied changes along with the flags.
 */
#include "visitors/riders/StableBehaviour.h"

#include "engine/content/Fields.h"
#include "presentation/actionviews/ActionViewBehaviour.h"
#include "visitors/riders/Stable.h"

namespace Project {

void Stall::Describe(Fields& fields) {
    fields("mountDismountPosition", mountDismountPosition);
    fields("waypoints", waypoints);
    fields("pathGenerator", pathGenerator);
}

Handle<SplinePath> Stall::ParkingPath(Vec3 fromPosition) const {
    pathGenerator->SetLocalPoints(WayIn(fromPosition));
    return pathGenerator;
}

// The way in, backwards: outside, A, B becomes B, A, outside. It goes into the same generator as
// the parking path and replaces its points.
Handle<SplinePath> Stall::DeparturePath(Vec3 targetPosition) const {
    std::vector<Vec3> points = WayIn(targetPosition);
    std::ranges::reverse(points);
    pathGenerator->SetLocalPoints(std::move(points));
    return pathGenerator;
}

std::vector<Vec3> Stall::WayIn(Vec3 outside) const {
    const SceneObject& space = pathGenerator->Object();
    std::vector<Vec3> points{space.ToLocal(outside)};
    for (const auto& waypoint : waypoints) points.push_back(space.ToLocal(waypoint->Position()));
    return points;
}

void StableBehaviour::Describe(Fields& fields) {
    fields("stallSections", stallSections);
    fields.Optional("stalls", stalls);
    fields.Optional("actionViewTemplate", actionViewTemplate);
    fields.Optional("actionViewPoint", actionViewPoint);
}

void StableBehaviour::OnCreated() {
    if (stalls.empty()) stalls = Object().GetAllInChildren<Stall>(Inactive::Include);
}

void StableBehaviour::Enable(const std::shared_ptr<Stable>& value) {
    stable = value;
    // Sized for the highest grade, so an upgrade or a campaign needs no resizing and leaves taken
    // stalls as they are.
    occupiedStalls.assign(value->Settings().MaxStalls(), false);
    StallsOccupied.Set(0);
}

void StableBehaviour::SetGrade(const StableGradeInfo& grade) {
    // Rounds up to whole sections. If a section held 4 stalls, 4 would give index 0 and 5 would
    // give index 1, showing two sections.
    const int lastSection = (grade.stallsAvailable - 1) / StallsInSection;
    for (int i = 0; i < std::ssize(stallSections); ++i) stallSections[i]->SetActive(i <= lastSection);
}

int StableBehaviour::StallsAvailable() const {
    const auto served = stable.lock();
    return served ? served->StallsAvailable() : 0;
}

// Searches from a random stall up to the last available one, then from just below the start down
// to 0, so each is tried once. With 5 available and a start of 3, the order is 3, 4, 2, 1, 0. The
// result is -1 if all are taken.
int StableBehaviour::OccupyRandomStall() {
    if (!AnyStallAvailable()) return -1;
    const auto occupy = [this](int index) {
        occupiedStalls[index] = true;
        StallsOccupied.Set(StallsOccupied.Value() + 1);
        return index;
    };
    const int available = StallsAvailable();
    const int start = Chance().Range(0, available);
    for (int i = start; i < available; ++i) {
        if (!occupiedStalls[i]) return occupy(i);
    }
    for (int i = start - 1; i >= 0; --i) {
        if (!occupiedStalls[i]) return occupy(i);
    }
    return -1;
}

void StableBehaviour::FreeStall(int stallIndex) {
    // Ignoring a stall that is already free keeps the count from dropping twice, and the range
    // check lets callers pass on the -1 of a failed search.
    if (stallIndex < 0 || stallIndex >= std::ssize(occupiedStalls) || !occupiedStalls[stallIndex]) return;
    occupiedStalls[stallIndex] = false;
    StallsOccupied.Set(StallsOccupied.Value() - 1);
}

const Handle<Stall>& StableBehaviour::GetStallAtIndex(int index) const {
    // An index past the end falls back to the first stall; a negative one, or an empty list, makes
    // at() throw.
    return stalls.at(index < std::ssize(stalls) ? index : 0);
}

// Created on the first call and reused afterwards; without a template the result is null.
Handle<ActionViewBehaviour> StableBehaviour::GetActionView() {
    if (!actionView && actionViewTemplate) {
        actionView = Instantiate(actionViewTemplate, actionViewPoint)->Get<ActionViewBehaviour>();
    }
    return actionView;
}

} // namespace Project
