/*
 * Represents lengths of time and instants as whole 64-bit tick counts. `DateTime` wraps a
 * `TimeSpan` measured from its starting point, so its arithmetic goes through the span's operators
 * and stops at the same limits. Values given as fractional units or calendar parts pass through
 * `FromMilliseconds` and are rounded there, while the constructors that take ticks keep them
 * exactly. `TimeInterval` holds the parts as content gives them and turns them into a span on
 * request.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "core/Namespaces.h"

namespace Engine {
class Fields;
}

namespace Core {

/// A length of time in 100 ns ticks. Arithmetic stops at the ends of the range instead of overflowing.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // One argument means raw ticks, three mean hours, minutes and seconds, and four put days in
    // front. `TimeSpan(90)` is therefore 9 microseconds, not 90 seconds.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds);

    // These round to whole milliseconds.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    // Half a minute becomes 30,000 ms and so 300,000,000 ticks.
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }

    constexpr std::int64_t Ticks() const { return ticks; }

    // The parts of "2 days 03:04:05".
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // Division and remainder both truncate towards zero, so the parts of a negative span are
    // negative or zero: minus 26 hours has -1 days and -2 hours.
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    // The totals give the whole span in one unit, with its fraction: 36 hours is 1.5 here, while
    // `Days()` gives 1.
    constexpr double TotalDays() const { return In(TicksPerDay); }
    constexpr double TotalHours() const { return In(TicksPerHour); }
    constexpr double TotalMinutes() const { return In(TicksPerMinute); }
    constexpr double TotalSeconds() const { return In(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }

    /// "[-][d.]hh:mm:ss"
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // Goes through the limited subtraction, because negating the lowest 64-bit value directly
    // would overflow.
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Compares the ticks, and being defaulted it supplies `==` as well.
    auto operator<=>(const TimeSpan&) const = default;

private:
    // A double holds whole numbers exactly up to 2^53, which is about 28.5 years of ticks; longer
    // spans may lose their last ticks here.
    constexpr double In(std::int64_t unit) const { return static_cast<double>(ticks) / static_cast<double>(unit); }

    std::int64_t ticks = 0;
};

/// An instant, in 100 ns ticks from the start of year 1. The game's "now" is `ServerTimeController::Now()`.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : sinceStart(ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime UnixEpoch();
    // Keeps fractions to the nearest millisecond: 1.0004 seconds lands 1,000 ms after the epoch.
    static DateTime FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }

    constexpr std::int64_t Ticks() const { return sinceStart.Ticks(); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    // The count starts at a midnight, so the remainder of a whole day is the time since the last
    // one: 1.5 days leaves 12 hours.
    TimeSpan TimeOfDay() const { return TimeSpan(Ticks() % TimeSpan::TicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// "2020-05-01 23:59:30"
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const { return DateTime((sinceStart + span).Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime((sinceStart - span).Ticks()); }
    // Gives a signed span, negative when `other` is the later instant.
    TimeSpan operator-(DateTime other) const { return sinceStart - other.sinceStart; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    auto operator<=>(const DateTime&) const = default;

private:
    // Zero by default, so a default `DateTime` is the first midnight of year 1 and sorts before
    // any later date.
    TimeSpan sinceStart;
};

/// A length of time as content gives it: `{ "hours": 2, "minutes": 30 }`.
struct TimeInterval {
    // The parts needn't be normalised: 90 minutes gives the same span as 1 hour and 30 minutes.
    int days = 0;
    int hours = 0;
    int minutes = 0;

    void Describe(Fields& fields);
    // The final zero selects the constructor that starts with days; three values would be read as
    // hours, minutes and seconds. The return type needs `Core::` because this method has the
    // type's name.
    Core::TimeSpan TimeSpan() const { return {days, hours, minutes, 0}; }
};

} // namespace Core
