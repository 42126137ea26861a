#pragma once

#include "app/scenarios/ScenarioStep.h"
#include "world/locations/LocationType.h"

namespace Project {

/// Fires as soon as it is armed.
class InstantTrigger final : public ScenarioTrigger {
public:
    void Enable(Entity&) override { InvokeOnTrigger(); }
};

/// Keeps a scenario from ever starting.
class NeverTrigger final : public ScenarioTrigger {
public:
    void Enable(Entity&) override {}
};

/// Fires some seconds after it is armed.
class WaitTrigger final : public ScenarioTrigger {
public:
    void Describe(Fields& fields) override;
    void Enable(Entity& activator) override;

private:
    float time = 5;
};

/// Fires once the session's state is `InGame`.
class InGameTrigger final : public ScenarioTrigger {
public:
    void Enable(Entity& activator) override;
};

/// Fires once a location of the current city has reached a level.
class LocationLevelTrigger final : public ScenarioTrigger {
public:
    void Describe(Fields& fields) override;
    void Enable(Entity& activator) override;

private:
    LocationType locationType{};
    int requiredLevel = 0;
};

/// Fires on a condition that is checked when it is armed, and then once a frame.
class PolledTrigger : public ScenarioTrigger {
public:
    void Enable(Entity& activator) override;

private:
    virtual bool Holds() const = 0;
};

/// Fires once the player is looking at the city, with no screen open and no other scenario running.
class OnGameViewScreenTrigger final : public PolledTrigger {
    bool Holds() const override;
};

/// The step that waits until no screen is open.
class WaitForNoScreensOpened final : public PolledTrigger {
    bool Holds() const override;
};

} // namespace Project
