#pragma once

#include <memory>
#include <optional>

#include "core/controllers/EntityController.h"
#include "core/stats/Stats.h"
#include "core/time/TimeComponents.h"

namespace Core {

NAMED_ENUM(ExpirationStarts, std::int32_t, OnApply = 0, Manually);
NAMED_ENUM(ExpirationConditions, std::int32_t, Never = 0, AtTime, Countdown);

/// Marks a controller whose effect can end.
class IExpiring {
public:
    virtual ~IExpiring() = default;
};

/// When an effect is meant to end. It is a stat, so that modifiers can stretch it.
class ExpirationSettings final : public StatComponent {
public:
    void Describe(Fields& fields) override;
    void ResetToBase() override { currentCountdown = baseCountdown; }
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    ExpirationStarts expirationStarts = ExpirationStarts::OnApply;
    ExpirationConditions expirationConditions = ExpirationConditions::Never;
    std::optional<TimeInfo> timeInfo;
    float baseCountdown = 0;
    float currentCountdown = 0;
    bool expirationAlarm = false;
    std::int32_t alarmBefore = 0;
};

/// Whether an effect is in force.
class ExpirationStatusComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    bool isActive = false;
};

/// Marks an effect as in force and signals its start and its end. It keeps no clock: the effect's owner reads the
/// settings, and ends the effect by disabling its entity.
class ExpirationController final : public EntityController {
public:
    void SetEntity(const EntityPtr& value) override;
    void OnAfterLoaded() override;
    void Disable() override;

    /// Says whether the settings count from a start of this kind.
    bool StartExpiration(ExpirationStarts kind);
    bool IsActive() const { return expirationStatusComponent->isActive; }
    /// The entity's "ExpirationTimer" as it was loaded, or null.
    const std::shared_ptr<Timer>& GetTimer() const { return timer; }

private:
    std::shared_ptr<ExpirationSettings> expirationSettings;
    std::shared_ptr<ExpirationStatusComponent> expirationStatusComponent;
    std::shared_ptr<Timer> timer;
};

} // namespace Core
