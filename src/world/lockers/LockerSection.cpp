/*
 * Swings locker doors and swaps the layout of a section as its number of lockers grows. Which
 * lockers are taken is stored in the section and not in the layout, so it survives the swap and is
 * painted onto the new doors. Occupying and freeing only change that record; moving the door is up
 * to the caller. `SetLockersCount` has to come before `GetLocker`, which needs a layout.
 */
#include "world/lockers/LockerSection.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "world/lockers/SearchFromRandom.h"

namespace Project {

void Locker::Describe(Fields& fields) {
    fields("approachPosition", approachPosition);
    fields("door", door);
    fields("openedDoor", openedDoor);
    fields("closedDoor", closedDoor);
    fields.Optional("timeToSlamTheDoor", timeToSlamTheDoor);
}

void Locker::Open() {
    // Stops a swing still under way, so that two don't turn the door at once. The new one starts
    // from wherever the door is.
    Tweens::Kill(*door);
    Tweens::Rotate(*door, openedDoor->Rotation(), timeToSlamTheDoor).SetEase(Ease::InQuad);
}

void Locker::Close() {
    Tweens::Kill(*door);
    Tweens::Rotate(*door, closedDoor->Rotation(), timeToSlamTheDoor).SetEase(Ease::OutQuad);
}

void Locker::SetDoor(bool isOccupied) {
    // A swing still running would turn the door away from the rotation set here.
    Tweens::Kill(*door);
    door->SetRotation((isOccupied ? closedDoor : openedDoor)->Rotation());
}

void LockerSectionState::Describe(Fields& fields) {
    fields("lockers", lockers);
}

void LockerSection::Describe(Fields& fields) {
    fields("two", two);
    fields("four", four);
    fields("six", six);
    fields("ten", ten);
    fields("twelve", twelve);
    fields("eighteen", eighteen);
    fields("twentyFour", twentyFour);
}

void LockerSection::SetLockersCount(int count) {
    currentLockersCount = count;
    // A layout that is big enough stays, but the new count still limits the search. Going from 12
    // to 6 leaves twelve lockers standing and hands out only positions 0 to 5.
    if (current && current->LockersCount() >= count) return;

    if (current) current->Object().Destroy();
    current = Instantiate(LayoutFor(count), &Object())->Get<LockerSectionState>();
    // The lower of the two sizes keeps the loop inside both the layout and the record.
    for (int i = 0; i < std::min(current->LockersCount(), LockersInSection); ++i) {
        current->lockers[i]->SetDoor(lockersOccupationState[i]);
    }
}

const TemplateRef& LockerSection::LayoutFor(int count) const {
    switch (count) {
        case 2: return two;
        case 4: return four;
        case 6: return six;
        case 10: return ten;
        case 12: return twelve;
        case 18: return eighteen;
        case 24: return twentyFour;
        // A count with no layout of its own gets the largest one, while the search still covers
        // only `count` positions.
        default: Log::Error("Невозможно инстанцировать {} шкафов", count); return twentyFour;
    }
}

int LockerSection::OccupyRandomLocker() {
    return SearchFromRandom(currentLockersCount, [this](int position) {
        // Checks and takes the locker in one step. One that was taken already stays taken and
        // gives -1.
        return std::exchange(lockersOccupationState.at(position), true) ? -1 : position;
    });
}

bool LockerSection::FreeLocker(int position) {
    return std::exchange(lockersOccupationState.at(position), false);
}

} // namespace Project
