/*
 * Reads the shared text keys from content and builds short time and level strings from their
 * localized words. The time formats take the parts of a span and join each count with its unit;
 * FromTimespan passes spans from a minute up to a day on to TwoSectionsTime. Words are localized
 * anew at each call, so nothing here has to be refreshed.
 */
#include "app/localization/CommonLocalizationKeys.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"

namespace Project {

void CommonLocalizationKeys::Describe(Fields& fields) {
    fields("perMinute", perMinute);
    fields("level", level);
    fields("levelShort", levelShort);
    fields("income", income);
    fields("daysShort", daysShort);
    fields("daySingular", daySingular);
    fields("daysPlural", daysPlural);
    fields("hoursShort", hoursShort);
    fields("hourSingular", hourSingular);
    fields("hoursPlural", hoursPlural);
    fields("minutesShort", minutesShort);
    fields("minutesPlural", minutesPlural);
    fields("secondsShort", secondsShort);
}

std::vector<KeyValue> CommonLocalizationKeys::LocalizationKeyValue() const {
    std::vector<KeyValue> pairs;
    // A field added to Describe must be added here too, or its key goes unlisted.
    for (const auto* text : {&perMinute, &level, &levelShort, &income, &daysShort, &daySingular, &daysPlural,
                             &hoursShort, &hourSingular, &hoursPlural, &minutesShort, &minutesPlural, &secondsShort}) {
        pairs.push_back(text->LocalizationKeyValue());
    }
    return pairs;
}

std::string CommonLocalizationKeys::FromTimespan(TimeSpan span) const {
    // The hours are written even when they are 0, so exactly one day gives "1d 0h".
    if (span.TotalDays() >= 1) return fmt::format("{}{} {}{}", span.Days(), DaysShort(), span.Hours(), HoursShort());
    // Below a day the day count is 0, so the result starts with hours or minutes: five minutes
    // exactly gives "5m 00s".
    if (span.TotalMinutes() >= 1) return TwoSectionsTime(span, true, true);
    return fmt::format("{}{}", span.Seconds(), SecondsShort());
}

std::string CommonLocalizationKeys::TwoSectionsTime(TimeSpan span, bool insertSecondSectionIfZero,
                                                    bool shortFormat) const {
    struct Section {
        int count;
        const LocalizableText &brief, &singular, &plural;
    };
    // The order must run from large to small, because the loop takes the first count that is not 0
    // and the unit after it. Minutes use their plural for a count of 1 as well, and seconds use
    // the short word in all forms.
    const Section sections[] = {{span.Days(), daysShort, daySingular, daysPlural},
                                {span.Hours(), hoursShort, hourSingular, hoursPlural},
                                {span.Minutes(), minutesShort, minutesPlural, minutesPlural},
                                {span.Seconds(), secondsShort, secondsShort, secondsShort}};
    const auto write = [&](const Section& section, int digits) {
        const LocalizableText& full = section.count == 1 ? section.singular : section.plural;
        const std::string unit = shortFormat ? section.brief.Localize() : " " + full.Localize();
        // The inner braces take the width from `digits`: a count of 5 gives "05" with 2 and "5"
        // with 1.
        return fmt::format("{:0{}}{}", section.count, digits, unit);
    };

    constexpr std::size_t last = std::size(sections) - 1;
    for (std::size_t i = 0; i < last; ++i) {
        if (sections[i].count == 0) continue;
        const Section& second = sections[i + 1];
        // The second unit is the direct neighbour, even if a smaller one has a count: 1 day, 0
        // hours and 20 minutes gives "1d 00h", or just "1d" without the flag.
        return write(sections[i], 1) + (second.count != 0 || insertSecondSectionIfZero ? " " + write(second, 2) : "");
    }
    // Reached when days, hours and minutes are all 0, so an empty span still gives a "0" with its
    // unit.
    return write(sections[last], 1);
}

std::string CommonLocalizationKeys::LevelShortLocalized(int number) const {
    return fmt::format("{} {}", number, LevelShort());
}

} // namespace Project
