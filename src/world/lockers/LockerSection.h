#pragma once

#include <array>

#include "core/Namespaces.h"
#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace Project {

/// One locker. Its door stands open while it is free.
class Locker final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Open();
    void Close();
    void MoveDoor(bool isOccupied) { isOccupied ? Close() : Open(); }
    /// Without the swing.
    void SetDoor(bool isOccupied);

    Handle<SceneObject> approachPosition;

private:
    Handle<SceneObject> door;
    // These two only give the door its rotations.
    Handle<SceneObject> openedDoor;
    Handle<SceneObject> closedDoor;
    float timeToSlamTheDoor = 0.3f;
};

/// The root of one layout of a section.
class LockerSectionState final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    int LockersCount() const { return static_cast<int>(lockers.size()); }

    std::vector<Handle<Locker>> lockers;
};

/// A place for up to 24 lockers. It remembers which are taken while one layout replaces another.
class LockerSection final : public Behaviour {
public:
    static constexpr int LockersInSection = 24;

    void Describe(Fields& fields) override;

    void SetLockersCount(int count);
    Handle<Locker> GetLocker(int position) const { return current->lockers.at(position); }
    /// The position of a locker that was free, or -1.
    int OccupyRandomLocker();
    /// False if it was free already.
    bool FreeLocker(int position);

private:
    const TemplateRef& LayoutFor(int count) const;

    // Each has a `LockerSectionState` on its root.
    TemplateRef two;
    TemplateRef four;
    TemplateRef six;
    TemplateRef ten;
    TemplateRef twelve;
    TemplateRef eighteen;
    TemplateRef twentyFour;

    std::array<bool, LockersInSection> lockersOccupationState{};
    int currentLockersCount = 0;
    Handle<LockerSectionState> current;
};

} // namespace Project
