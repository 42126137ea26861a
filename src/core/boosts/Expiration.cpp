/*
 * Keeps the settings and the in-force flag of an effect that can end, and a controller that
 * changes the flag and signals each start and end. The settings are filled from content by
 * Describe or from a save by LoadBinary.
 */
#include "core/boosts/Expiration.h"

#include "core/serialization/Binary.h"
#include "core/signals/Signals.h"
#include "engine/content/Fields.h"

namespace Core {

void ExpirationSettings::Describe(Fields& fields) {
    fields.Optional("expirationStarts", expirationStarts);
    fields.Optional("expirationConditions", expirationConditions);
    fields.Optional("timeInfo", timeInfo);
    fields.Optional("baseCountdown", baseCountdown);
    fields.Optional("expirationAlarm", expirationAlarm);
    fields.Optional("alarmBefore", alarmBefore);
}

void ExpirationSettings::SaveBinary(BinaryWriter& writer) const {
    writer.Write(expirationStarts, expirationConditions);
    writer.WriteIfExists(timeInfo);
    writer.Write(baseCountdown, currentCountdown, expirationAlarm, alarmBefore);
}

void ExpirationSettings::LoadBinary(BinaryReader& reader) {
    // No field names are passed, so the order here must match SaveBinary exactly.
    reader.Read(expirationStarts, expirationConditions);
    reader.ReadIfExists(timeInfo);
    reader.Read(baseCountdown, currentCountdown, expirationAlarm, alarmBefore);
}

void ExpirationStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(isActive);
}

void ExpirationStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(isActive);
}

void ExpirationController::SetEntity(const EntityPtr& value) {
    EntityController::SetEntity(value);
    // The settings may stay null, while the status is added if missing, so IsActive can
    // dereference it.
    expirationSettings = entity->Get<ExpirationSettings>();
    expirationStatusComponent = entity->GetOrAdd<ExpirationStatusComponent>();
}

void ExpirationController::OnAfterLoaded() {
    const auto timers = entity->Get<TimersComponent>();
    timer = timers ? timers->Find("ExpirationTimer") : nullptr;
}

bool ExpirationController::StartExpiration(ExpirationStarts kind) {
    expirationStatusComponent->isActive = true;
    Signal::SendToInvoker(SignalContext::Start, entity, SignalStatus::Start);
    // The start has been marked and signalled by now, whatever the kind. With expirationStarts at
    // Manually, a call with OnApply returns false yet leaves isActive true.
    return expirationSettings && expirationSettings->expirationStarts == kind;
}

void ExpirationController::Disable() {
    // Cleared before the signal goes out, so a receiver that asks IsActive gets false.
    expirationStatusComponent->isActive = false;
    Signal::SendToInvoker(SignalContext::Finish, entity, SignalStatus::Start);
}

} // namespace Core
