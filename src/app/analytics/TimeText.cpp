/*
 * Reads a date, a time of day and a zone from text in one of several shapes and turns them into
 * universal time. ParseUniversalTime passes one Reader through ReadDate, ReadTimeOfDay and
 * ReadZone, each starting where the last one stopped, so their order is fixed. A part that fails
 * doesn't stop the reading; the results are checked together at the end.
 */
#include "app/analytics/TimeText.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <span>

namespace Project {

namespace {

constexpr std::array<std::string_view, 7> Weekdays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
// In calendar order, since Name turns the place in the list into the month. Matching is
// case-sensitive.
constexpr std::array<std::string_view, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// Takes a text apart from left to right. What is missing reads as -1, which no part of a date may be.
class Reader {
public:
    explicit Reader(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }

    // Moves on only after a match, so callers can try one word after another.
    bool Take(std::string_view word) {
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    void Skip(std::string_view characters) {
        // If nothing else is left the search gives npos, clamped here to the whole rest.
        rest.remove_prefix(std::min(rest.find_first_not_of(characters), rest.size()));
    }

    // Stops after mostDigits and leaves what follows: on "0315" two calls with 2 give 3 and 15.
    // The max lifts the initial -1 to 0 at the first digit.
    int Number(int mostDigits) {
        int value = -1;
        for (; mostDigits > 0 && !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; --mostDigits) {
            value = std::max(value, 0) * 10 + (rest[0] - '0');
            rest.remove_prefix(1);
        }
        return value;
    }

    int NumberAfter(std::string_view separator, int mostDigits) { return Take(separator) ? Number(mostDigits) : -1; }

    /// The name's place in the list, from 1.
    int Name(std::span<const std::string_view> names) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (Take(names[i])) return static_cast<int>(i) + 1;
        }
        return -1;
    }

private:
    std::string_view rest;
};

std::optional<DateTime> ReadDate(Reader& reader) {
    if (reader.Name(Weekdays) > 0) reader.Skip(", ");
    const int first = reader.Number(4);
    int year = -1, month = -1, day = -1;
    // The separator after the first number tells the shape: "2024-03-05" starts with the year,
    // "3/5/2024" with the month and "5 Mar 2024" with the day.
    if (reader.Take("-")) {
        year = first;
        month = reader.Number(2);
        day = reader.NumberAfter("-", 2);
    } else if (reader.Take("/")) {
        month = first;
        day = reader.Number(2);
        year = reader.NumberAfter("/", 4);
    } else if (reader.Take(" ")) {
        day = first;
        month = reader.Name(Months);
        year = reader.NumberAfter(" ", 4);
    }
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    // Refuses days that the month lacks, such as 30 February, which pass the ranges above.
    if (!(std::chrono::year(year) / month / day).ok()) return std::nullopt;
    return DateTime(year, month, day);
}

std::optional<TimeSpan> ReadTimeOfDay(Reader& reader) {
    int hour = reader.Number(2);
    const int minute = reader.NumberAfter(":", 2);
    // Seconds may be left out, but a colon with no digits after it gives -1 and fails.
    const int second = reader.Take(":") ? reader.Number(2) : 0;
    std::int64_t fraction = 0;
    if (reader.Take(".")) {
        std::int64_t place = TimeSpan::TicksPerSecond;
        // Each digit is worth a tenth of the one before: ".25" adds two tenths and five hundredths
        // of a second. Once place has shrunk to 0, further digits are read but add nothing.
        for (int digit; (digit = reader.Number(1)) >= 0;) fraction += digit * (place /= 10);
    }
    reader.Skip(" ");
    if (const bool morning = reader.Take("AM"); morning || reader.Take("PM")) {
        // The remainder turns 12 into 0, so 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15. Hours
        // such as 0 or 13 are refused beside AM or PM.
        hour = hour >= 1 && hour <= 12 ? hour % 12 + (morning ? 0 : 12) : -1;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return TimeSpan(hour, minute, second) + TimeSpan(fraction);
}

std::optional<TimeSpan> ReadZone(Reader& reader, TimeSpan localOffset) {
    reader.Skip(" ");
    if (reader.Take("Z") || reader.Take("GMT") || reader.Take("UTC")) return TimeSpan();
    const bool east = reader.Take("+");
    // Text without a zone counts as local time.
    if (!east && !reader.Take("-")) return localOffset;
    const int hours = reader.Number(2);
    // Without a colon the minutes are optional: "+02" and "+0200" both mean two hours, while
    // "+02:" fails.
    const int minutes = reader.Take(":") ? reader.Number(2) : std::max(reader.Number(2), 0);
    if (hours < 0 || hours > 14 || minutes < 0 || minutes > 59) return std::nullopt;
    return east ? TimeSpan(hours, minutes, 0) : -TimeSpan(hours, minutes, 0);
}

} // namespace

std::optional<DateTime> ParseUniversalTime(std::string_view text, TimeSpan localOffset) {
    // An endpoint that speaks JSON puts the text in quotes.
    constexpr std::string_view Padding = " \t\r\n\"";
    Reader reader(text);
    reader.Skip(Padding);
    const auto date = ReadDate(reader);
    if (!reader.Take("T")) reader.Skip(" ");
    const auto timeOfDay = ReadTimeOfDay(reader);
    const auto zone = ReadZone(reader, localOffset);
    reader.Skip(Padding);
    // Leftover text refuses the whole, so a date with something unknown behind it isn't half
    // understood.
    if (!date || !timeOfDay || !zone || !reader.AtEnd()) return std::nullopt;
    // The zone is how far local time runs ahead, so it is subtracted: 12:00 at +02:00 is 10:00.
    return *date + *timeOfDay - *zone;
}

} // namespace Project
