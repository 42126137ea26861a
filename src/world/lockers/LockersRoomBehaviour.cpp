/*
 * Maps the room's single run of locker indices onto scene sections of `PerSection` lockers each.
 * SetLockersCount has to come first: it decides how many sections are open, and the random search
 * stays within them. Division turns an index into a section and the remainder into a place there,
 * the reverse of how OccupyRandomLocker builds it.
 */
#include "world/lockers/LockersRoomBehaviour.h"

#include "core/utilities/Lists.h"
#include "engine/content/Fields.h"
#include "presentation/actionviews/ActionViewBehaviour.h"
#include "visitors/guests/Routes.h"
#include "world/lockers/LockerSection.h"
#include "world/lockers/SearchFromRandom.h"

namespace Project {
namespace {

constexpr int PerSection = LockerSection::LockersInSection;

} // namespace

void LockersRoomBehaviour::Describe(Fields& fields) {
    fields("sections", sections);
    fields("firstRowDecor", firstRowDecor);
    fields("secondRowDecor", secondRowDecor);
    fields("thirdRowDecor", thirdRowDecor);
    fields("fourthRowDecor", fourthRowDecor);
    fields("actionView", actionView);
    fields("proceedToLockersRoutes", proceedToLockersRoutes);
}

void LockersRoomBehaviour::SetLockersCount(int count) {
    // Rounds up, so a partly filled section counts: if a section held 4, 10 lockers would open
    // three, with 4, 4 and 2. The new count is stored at once because Decor reads it below.
    const int sectionsBefore = std::exchange(activeSectionsCount, (count + PerSection - 1) / PerSection);
    if (activeSectionsCount > sectionsBefore) {
        currentHandle.Release();
        currentHandle = InstantiateAsync(Decor(), &Object()).AddTo(*this);
    }
    for (int i = 0; i < activeSectionsCount; ++i) {
        sections.at(i)->SetLockersCount(std::min(PerSection, count - i * PerSection));
    }
}

const TemplateRef& LockersRoomBehaviour::Decor() const {
    if (activeSectionsCount <= 2) return firstRowDecor;
    if (activeSectionsCount <= 4) return secondRowDecor;
    return activeSectionsCount <= 6 ? thirdRowDecor : fourthRowDecor;
}

Handle<Locker> LockersRoomBehaviour::GetLocker(int index) const {
    return sections.at(index / PerSection)->GetLocker(index % PerSection);
}

int LockersRoomBehaviour::OccupyRandomLocker() {
    // A full section answers -1, which sends the search on to another. With five sections and a
    // start at 3 the order is 3, 4, 2, 1, 0.
    return SearchFromRandom(activeSectionsCount, [this](int section) {
        const int position = sections[section]->OccupyRandomLocker();
        return position < 0 ? -1 : section * PerSection + position;
    });
}

bool LockersRoomBehaviour::FreeLocker(int index) {
    return sections.at(index / PerSection)->FreeLocker(index % PerSection);
}

Handle<Route> LockersRoomBehaviour::GetRandomProceedToLockersRoute() const {
    return RandomElement(proceedToLockersRoutes);
}

} // namespace Project
