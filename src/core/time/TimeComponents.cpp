/*
 * Saves and loads the time values that components carry, and lists the fields of a time of day and
 * of the speed settings. Each LoadBinary reads its members in the order in which the matching
 * SaveBinary writes them. A member added, removed or moved in one must change the same way in the
 * other.
 */
#include "core/time/TimeComponents.h"

#include <fmt/format.h>

#include "core/serialization/Binary.h"
#include "engine/content/Fields.h"

namespace Core {

void DateTimeComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(dateTime);
}

void DateTimeComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(dateTime);
}

void TimeSpanComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(timeSpan);
}

void TimeSpanComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(timeSpan);
}

void ElapsedTimeComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(totalElapsedSeconds);
}

void ElapsedTimeComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(totalElapsedSeconds);
}

std::string TimeInfo::ToString() const {
    // Neither number is padded or brought into range, so 25 hours and 70 minutes give "25:70".
    return fmt::format("{}:{}", hours, minutes);
}

void TimeInfo::Describe(Fields& fields) {
    fields.Optional("hours", hours);
    fields.Optional("minutes", minutes);
}

void TimeInfo::SaveBinary(BinaryWriter& writer) const {
    writer.Write(hours, minutes);
}

void TimeInfo::LoadBinary(BinaryReader& reader) {
    reader.Read(hours, minutes);
}

void TimeSystemSettings::Describe(Fields& fields) {
    fields.Optional("normalSpeedRate", normalSpeedRate);
    fields.Optional("fastSpeedRate", fastSpeedRate);
    fields.Optional("veryFastSpeedRate", veryFastSpeedRate);
    // The current rate is a field of its own and is not worked out from the mode: by default the
    // mode is Normal while this rate is 0, not 120.
    fields.Optional("currentTimeSpeedRate", currentTimeSpeedRate);
    fields.Optional("timeSpeedMode", timeSpeedMode);
}

void TimeSystemSettings::SaveBinary(BinaryWriter& writer) const {
    // The current rate and mode go out with the three presets, so a load restores the chosen speed
    // too.
    writer.Write(normalSpeedRate, fastSpeedRate, veryFastSpeedRate, currentTimeSpeedRate, timeSpeedMode);
}

void TimeSystemSettings::LoadBinary(BinaryReader& reader) {
    reader.Read(normalSpeedRate, fastSpeedRate, veryFastSpeedRate, currentTimeSpeedRate, timeSpeedMode);
}

} // namespace Core
