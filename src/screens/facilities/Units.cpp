/*
 * Builds short display texts from numbers and localized unit words, which are looked up on each
 * call. Amounts and seconds are rounded to one decimal, so 7.46 seconds gives 7.5 and the unit.
 */
#include "screens/facilities/Units.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/localization/CommonLocalizationKeys.h"

namespace Project {

std::string PerMinuteText(float amount) {
    return fmt::format("{:.1f}{}", amount, App::CommonLocalizationKeys().PerMinute());
}

std::string SecondsText(float seconds) {
    return fmt::format("{:.1f}{}", seconds, App::CommonLocalizationKeys().SecondsShort());
}

std::string LevelOutOfText(int level, int total) {
    return fmt::format("{} {}/{}", App::CommonLocalizationKeys().Level(), level, total);
}

} // namespace Project
