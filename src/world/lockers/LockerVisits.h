#pragma once

#include "core/Namespaces.h"
#include "core/states/StackState.h"

namespace Project {

class Guest;

/// A guest walks to the locker that he was given and changes for training.
class VisitLockersRoomBeforeTraining final : public InstantState {
public:
    VisitLockersRoomBeforeTraining(int index, Guest& guest) : index(index), guest(guest) {}
    void Enter(IStackStateMachine& machine) override;

private:
    int index;
    Guest& guest;
};

/// A guest who has a locker walks back to it, gives it up and changes for the street.
class VisitLockersRoomAfterTraining final : public InstantState {
public:
    explicit VisitLockersRoomAfterTraining(Guest& guest) : guest(guest) {}
    void Enter(IStackStateMachine& machine) override;

private:
    Guest& guest;
};

/// A guest who starts inside the complex gets a locker, if there is one, without going there.
class OccupyLockerInstantly final : public InstantState {
public:
    explicit OccupyLockerInstantly(Guest& guest) : guest(guest) {}
    void Enter(IStackStateMachine& machine) override;

private:
    Guest& guest;
};

} // namespace Project
