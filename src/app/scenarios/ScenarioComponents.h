#pragma once

#include <memory>
#include <vector>

#include "core/blueprints/EntityBuilder.h"
#include "core/entities/Component.h"
#include "engine/base/Enum.h"

namespace Project {

class ScenarioStep;
class ScenarioTrigger;

/// A scenario has one of these at a time; `CompletedSomehow` is only a mask.
NAMED_FLAGS(ScenarioStatus, std::int32_t, None = 0, WaitForTrigger = 1, Triggered = 2, InProgress = 4, Finished = 8,
            Canceled = 16, Destroyed = 32, CompletedSomehow = 40);

/// What starts a scenario, and what it does.
class ScenarioStepsComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    /// Among triggered scenarios, the highest runs first.
    int priority = 0;
    std::vector<std::shared_ptr<ScenarioTrigger>> triggers;
    std::vector<std::shared_ptr<ScenarioStep>> steps;
};

/// How far a scenario has come.
class ScenarioStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    ScenarioStatus status = ScenarioStatus::None;
};

/// The scenarios that a city creates when it is first loaded.
class ScenariosComponent final : public ReadOnlyComponent {
public:
    void Describe(Fields& fields) override;

    std::vector<BlueprintRef> scenarios;
};

} // namespace Project
