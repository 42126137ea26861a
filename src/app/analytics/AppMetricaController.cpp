/*
 * Builds analytics events from key-value pairs and hands them to AnalyticsService. SendEvent
 * forwards the caller's pairs as they are, while PelkEvent lays them over a snapshot of the
 * player's state taken at the moment of the call. The ad and gem helpers only fill in pairs and go
 * through PelkEvent, so their events carry the same snapshot.
 */
#include "app/analytics/AppMetricaController.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/analytics/PlayerStanding.h"
#include "core/time/ServerTimeController.h"
#include "engine/platform/Device.h"

namespace Project {

namespace {

constexpr auto Key = &AnalyticsParameters::value_type::first;

AnalyticsParameters CommonParameters() {
    const PlayerStanding player = PlayerStanding::Now();
    const DateTime now = ServerTimeController::Now();
    // Without a city the number stays 0, so location_name reads "00_City".
    return {
        {"location_name", Pelk::CityId(player.cityNumber)},
        {"location_level", player.cityNumber},
        {"client_time", now.ToString()},
        {"client_uxtimestamp", (now - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond},
        {"payer", player.payer},
        {"hard_balance", player.gems},
        {"soft_balance", player.money.base},
        {"soft_balance_exp", EnumName(player.money.ShortGrade())},
        {"manager_status", player.hasManager},
        {"miner_status", player.hasLamb},
        {"ads_status", player.hasNoAds},
    };
}

} // namespace

void AppMetricaController::SendEvent(const std::string& name, const AnalyticsParameters& pairs) {
    for (const auto& [key, value] : pairs) {
        // The whole list is checked before anything is reported, so a repeated key sends no event
        // at all.
        if (std::ranges::count(pairs, key, Key) > 1) {
            throw std::invalid_argument(fmt::format("The event {} has the parameter {} twice", name, key));
        }
    }
    Use<AnalyticsService>().ReportEvent(name, pairs);
}

void AppMetricaController::PelkEvent(const std::string& name, const AnalyticsParameters& pairs) {
    AnalyticsParameters parameters = CommonParameters();
    for (const auto& pair : pairs) {
        // A caller's pair takes over the slot of the common one, so the key stays unique; a new
        // key goes to the end. A key that the caller gives twice does not throw here: the later
        // value wins.
        if (const auto present = std::ranges::find(parameters, pair.first, Key); present != parameters.end()) {
            *present = pair;
        } else {
            parameters.push_back(pair);
        }
    }
    Use<AnalyticsService>().ReportEvent(name, parameters);
}

void AppMetricaController::PelkAdEvent(const std::string& actionType, AdSource adSource, bool success) {
    PelkEvent("video_ads", {{"action_type", actionType},
                            {"ad_type", "rewarded"},
                            {"placement", EnumName(adSource)},
                            {"result", success ? "success" : "not_available"},
                            {"connection", Use<Device>().HasNetwork() ? 1 : 0}});
}

void AppMetricaController::PelkSpendGemsEvent(const std::string& category, const std::string& itemId, int gems) {
    // Spending is a gain with the sign turned: 50 gems spent go out as "hard_currency" with the
    // value -50.
    PelkAddGemsEvent(category, itemId, -gems);
}

void AppMetricaController::PelkAddGemsEvent(const std::string& category, const std::string& itemId, int gems) {
    PelkEvent("hard_currency", {{"category", category}, {"item_id", itemId}, {"value", gems}});
}

std::string Pelk::TutorialEventId(std::string_view step, int index) {
    // Without an underscore rfind gives npos, and npos + 1 wraps to 0, so the whole step is kept:
    // "Intro" and 3 give "03_Intro".
    return fmt::format("{:02}_{}", index, step.substr(step.rfind('_') + 1));
}

std::string Pelk::LocationId(int number) {
    // Two digits are the least, not the most: 7 gives "Equipment_07" and 120 gives
    // "Equipment_120".
    return fmt::format("Equipment_{:02}", number);
}

std::string Pelk::CityId(int number) {
    return fmt::format("{:02}_City", number);
}

} // namespace Project
