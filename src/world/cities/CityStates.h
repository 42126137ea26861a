#pragma once

#include "core/Namespaces.h"
#include "core/states/StackState.h"

namespace Project {

/// Brings the current city up: its scene, its facilities, the camera, time, the mechanics and at last the guests.
class PrepareCurrentCityState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Takes the current city down, however far it had come up. Guests always go; facilities only if asked.
class UnloadCurrentCityState final : public InstantState {
public:
    explicit UnloadCurrentCityState(bool destroyEntities) : destroyEntities(destroyEntities) {}
    void Enter(IStackStateMachine& machine) override;

private:
    bool destroyEntities;
};

/// Marks the current city as left behind.
class CompleteCurrentCityState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
