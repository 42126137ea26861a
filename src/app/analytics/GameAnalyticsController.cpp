/*
 * Starts the analytics services, turns event levels into one name and reads tuning numbers from
 * the last remote configuration. InitializeServices sets the session gap before it starts the
 * services, and subscribes to the pause signal so that Facebook is activated again later. The
 * getters answer with the caller's fallback until a fetch has stored a configuration.
 */
#include "app/analytics/GameAnalyticsController.h"

#include <algorithm>

#include "app/analytics/AnalyticsEvent.h"
#include "app/analytics/PlayerStanding.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/platform/Application.h"
#include "engine/services/AnalyticsService.h"

namespace Project {

namespace {

constexpr int MinSecondsBetweenSessions = 300;
constexpr int MostSessionsToldApart = 20;

void ActivateFacebook() {
    auto& analytics = Use<AnalyticsService>();
    if (analytics.IsFacebookInitialized()) return analytics.ActivateApp();
    // Initialization answers through a callback, so activation waits for it and is skipped if the
    // SDK still isn't ready. Later calls find it ready and activate at once.
    analytics.InitializeFacebook([&analytics] {
        if (!analytics.IsFacebookInitialized()) return Log::Error("Failed to Initialize the Facebook SDK");
        analytics.ActivateApp();
    });
}

} // namespace

std::string GameAnalyticsController::ToDesignEvent(std::initializer_list<std::string_view> levels) {
    // Empties at the end go before the inner ones are filled, so {"A", "", "B", ""} gives
    // "A:MissingEventName:B". A lone empty level is kept and filled.
    std::vector<std::string_view> named(levels);
    while (named.size() > 1 && named.back().empty()) named.pop_back();
    std::ranges::replace(named, std::string_view(), std::string_view(MissingEventName));
    return fmt::format("{}", fmt::join(named, ":"));
}

void GameAnalyticsController::SendDesignEvent(std::initializer_list<std::string_view> levels) {
    Use<AnalyticsService>().NewDesignEvent(ToDesignEvent(levels));
}

std::string GameAnalyticsController::City() {
    return fmt::format("City{:02}", PlayerStanding::Now().cityNumber);
}

void GameAnalyticsController::InitializeServices() {
    Use<AnalyticsService>().SetMinTimeBetweenSessions(MinSecondsBetweenSessions);
    ProjectAnalytics::Init();
    ActivateFacebook();
    // logical_not lets only the false values through, so activation follows a return to the app
    // and not a pause.
    Use<Application>().Pause().Where(std::logical_not()).Subscribe(ActivateFacebook).AddTo(*this);
    Use<AnalyticsService>().InitializeGameAnalytics();
}

void GameAnalyticsController::SetSessionsCount(int sessionsCount) {
    // Counts above 20 share one value, which bounds the number of groups: 7 gives "7" and 35 gives
    // "20".
    Use<AnalyticsService>().SetCustomDimension01(std::to_string(std::min(sessionsCount, MostSessionsToldApart)));
}

int GameAnalyticsController::GetIntValue(std::string_view key, int fallback) const {
    return remoteConfig ? remoteConfig->GetIntValue(key, fallback) : fallback;
}

float GameAnalyticsController::GetFloatValue(std::string_view key, float fallback) const {
    return remoteConfig ? remoteConfig->GetFloatValue(key, fallback) : fallback;
}

void GameAnalyticsController::Describe(Fields& fields) {
    fields.Optional("GATimeout", GATimeout);
    fields.Optional("TrundleTimeout", TrundleTimeout);
}

} // namespace Project
