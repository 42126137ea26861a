#pragma once

#include <string>

#include "app/localization/LocalizableText.h"
#include "core/entities/Component.h"
#include "core/time/DateTime.h"

namespace Project {

/// The words and the time formats that all screens share.
class CommonLocalizationKeys final : public ReadOnlyComponent, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    std::vector<KeyValue> LocalizationKeyValue() const override;

    std::string PerMinute() const { return perMinute.Localize(); }
    std::string Level() const { return level.Localize(); }
    std::string LevelShort() const { return levelShort.Localize(); }
    std::string Income() const { return income.Localize(); }
    std::string DaysShort() const { return daysShort.Localize(); }
    std::string DaySingular() const { return daySingular.Localize(); }
    std::string DaysPlural() const { return daysPlural.Localize(); }
    std::string HoursShort() const { return hoursShort.Localize(); }
    std::string HourSingular() const { return hourSingular.Localize(); }
    std::string HoursPlural() const { return hoursPlural.Localize(); }
    std::string MinutesShort() const { return minutesShort.Localize(); }
    std::string MinutesPlural() const { return minutesPlural.Localize(); }
    std::string SecondsShort() const { return secondsShort.Localize(); }

    /// "1d 3h", "2h 05m", "45s"
    std::string FromTimespan(TimeSpan span) const;
    /// The largest unit and the one after it: "3 hours 05 min", or in the short format "3h 05m".
    std::string TwoSectionsTime(TimeSpan span, bool insertSecondSectionIfZero, bool shortFormat) const;
    /// "7 lvl"
    std::string LevelShortLocalized(int number) const;

private:
    LocalizableText perMinute, level, levelShort, income;
    LocalizableText daysShort, daySingular, daysPlural;
    LocalizableText hoursShort, hourSingular, hoursPlural;
    LocalizableText minutesShort, minutesPlural;
    LocalizableText secondsShort;
};

} // namespace Project
