#pragma once

#include "visitors/guests/Guest.h"

namespace Project {

class SimpleHorseController;
class Stall;

/// Reserves a stall, brings the rider's horse in and gallops to the stable. With no stall free, the guest walks.
class ArriveOnHorseState final : public InterruptibleState {
public:
    explicit ArriveOnHorseState(Guest& guest) : guest(guest) {}

private:
    void PerformState(IStackStateMachine& machine) override;
    void InterruptAndComplete(IStackStateMachine& machine) override { Cancel(machine); }
    void Cancel(IStackStateMachine& machine) override;
    void CompleteOnStart(IStackStateMachine& machine) override { Cancel(machine); }
    void RideIn(IStackStateMachine& machine, SceneObject& horseObject);

    Guest& guest;
    InstanceLoading loading;
};

/// Walks the horse into its stall, where the rider gets off.
class ParkingToStallState final : public InstantState {
public:
    ParkingToStallState(AgentRef agent, Handle<SimpleHorseController> horse, Handle<Stall> stall);
    void Enter(IStackStateMachine& machine) override;

private:
    AgentRef agent;
    Handle<SimpleHorseController> horse;
    Handle<Stall> stall;
};

/// Takes a rider back to the stall and onto the horse. One who has no horse leaves on foot.
class TakeHorseAndLeave final : public GuestStep {
public:
    using GuestStep::GuestStep;
    void Enter(IStackStateMachine& machine) override;
};

/// Gives the stall up, walks the rider's horse out of it and gallops away.
class DepartureFromStall final : public GuestStep {
public:
    using GuestStep::GuestStep;
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
