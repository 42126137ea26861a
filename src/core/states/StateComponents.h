#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/entities/Component.h"
#include "core/states/ProcessArgs.h"

namespace Core {

/// An interruption that every interruptible state entered later on this entity's machine obeys.
class InterruptionComponent final : public SavedComponent {
public:
    explicit InterruptionComponent(std::string_view context = {}) : interruptionContext(context) {}

    /// Adds or replaces the entity's interruption and publishes the change.
    static void Set(Entity& entity, std::string_view context);

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::string interruptionContext;
};

/// The outcome of a process.
class ProcessArgsComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    std::optional<ProcessArgs> processArgs = ProcessArgs();
};

/// How far some work has come, from 0 to 1.
class ProgressComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    float progress = 0;
};

} // namespace Core
