/*
 * Does the rounding, limiting, calendar conversion and printing behind `TimeSpan` and `DateTime`.
 */
#include "core/time/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/base/Clock.h"
#include "engine/content/Fields.h"

namespace Core {
namespace {

constexpr std::int64_t MostTicks = std::numeric_limits<std::int64_t>::max();
constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;

} // namespace

// The 24.0 makes the whole sum a double, so large day counts can't overflow an int.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // NaN would pass through the clamp and has no defined rounding, so it becomes zero. Infinities
    // end at the limits.
    if (std::isnan(milliseconds)) return {};
    // NOLINTNEXTLINE(bugprone-integer-division): whole milliseconds.
    constexpr auto most = static_cast<double>(MostTicks / TicksPerMillisecond);
    // Limits the milliseconds before scaling, so the product fits in 64 bits. Halves round away
    // from zero: 1.5 ms becomes 2 ms, or 20,000 ticks.
    return TimeSpan(std::llround(std::clamp(milliseconds, -most, most)) * TicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    // The sign is printed once and the parts without theirs: minus 26 hours gives "-1.02:00:00".
    // Fractions of a second are dropped.
    return fmt::format("{}{}{:02}:{:02}:{:02}", ticks < 0 ? "-" : "",
                       Days() != 0 ? fmt::format("{}.", std::abs(Days())) : "", std::abs(Hours()), std::abs(Minutes()),
                       std::abs(Seconds()));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only when both signs agree, so the sign of `other` tells which end was
    // passed.
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) sum = other.ticks > 0 ? MostTicks : -MostTicks;
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    // A difference overflows only when the signs differ, so subtracting a negative passes the
    // upper end.
    if (__builtin_sub_overflow(ticks, other.ticks, &difference)) difference = other.ticks < 0 ? MostTicks : -MostTicks;
    return TimeSpan(difference);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    // Counts whole days from the first day, so 2 January of year 1 gives one day.
    sinceStart = TimeSpan(static_cast<int>((date - FirstDay).count()), hour, minute, second);
}

DateTime DateTime::UnixEpoch() {
    return DateTime(Clock::UnixEpochTicks);
}

std::string DateTime::ToString() const {
    const std::chrono::year_month_day date(FirstDay + std::chrono::days(sinceStart.Days()));
    return fmt::format("{:04}-{:02}-{:02} {}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), TimeOfDay().ToString());
}

void TimeInterval::Describe(Fields& fields) {
    fields.Optional("days", days);
    fields.Optional("hours", hours);
    fields.Optional("minutes", minutes);
}

} // namespace Core
