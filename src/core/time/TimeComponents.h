#pragma once

#include <string>

#include "core/entities/Component.h"
#include "core/time/DateTime.h"
#include "engine/base/Enum.h"

namespace Core {

/// An instant; on a save's meta entity, when it was written.
class DateTimeComponent final : public SavedComponent {
public:
    explicit DateTimeComponent(DateTime dateTime = {}) : dateTime(dateTime) {}

    DateTime Date() const { return dateTime.Date(); }
    TimeSpan TimeOfDay() const { return dateTime.TimeOfDay(); }

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    DateTime dateTime;
};

/// A length of time; on a save's meta entity, the time played.
class TimeSpanComponent final : public SavedComponent {
public:
    explicit TimeSpanComponent(TimeSpan timeSpan = {}) : timeSpan(timeSpan) {}

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    TimeSpan timeSpan;
};

/// Seconds that something has lasted.
class ElapsedTimeComponent final : public SavedComponent {
public:
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    float totalElapsedSeconds = 0;
};

/// A time of day.
struct TimeInfo {
    int hours = 0;
    int minutes = 0;

    TimeSpan ToTimeSpan() const { return {hours, minutes, 0}; }
    /// "9:5"
    std::string ToString() const;

    void Describe(Fields& fields);
    void SaveBinary(BinaryWriter& writer) const;
    void LoadBinary(BinaryReader& reader);
};

NAMED_ENUM(TimeSpeedMode, std::uint8_t, None = 0, Normal, Fast, VeryFast);

/// The speeds that a game clock can be set to.
class TimeSystemSettings final : public SavedComponent {
public:
    float TimeSpeedRate() const { return currentTimeSpeedRate; }

    void Describe(Fields& fields) override;
    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    float normalSpeedRate = 120;
    float fastSpeedRate = 240;
    float veryFastSpeedRate = 360;
    float currentTimeSpeedRate = 0;
    TimeSpeedMode timeSpeedMode = TimeSpeedMode::Normal;
};

} // namespace Core
