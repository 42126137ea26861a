#pragma once

#include "visitors/guests/Guest.h"

namespace Project {

/// Through a gate and on to the lockers room; or, if every gate is full, a moment of anger.
class ProceedToEntrance final : public GuestStep {
public:
    using GuestStep::GuestStep;
    void Enter(IStackStateMachine& machine) override;
};

/// Changes, if the guest needs to, and goes training; or, if the room is full, a moment of anger.
class ProceedToLockersRoom final : public GuestStep {
public:
    using GuestStep::GuestStep;
    void Enter(IStackStateMachine& machine) override;
};

/// Leaves by the way that fits how far the guest got.
class ExitState final : public GuestStep {
public:
    using GuestStep::GuestStep;
    void Enter(IStackStateMachine& machine) override;
};

/// How long a guest who was turned away stands there.
constexpr float AngerSeconds = 2;

} // namespace Project
