/*
 * Translates moments of the app, such as errors, scenarios, screens and ratings, into calls to the
 * analytics services. An event receives the data it needs when constructed. `AutoLog` then leads
 * to its `InnerAutoLog`, which picks the services and the form of the report.
 */
#include "app/analytics/AppEvents.h"

#include <fmt/format.h>

#include "app/analytics/AppMetricaController.h"
#include "app/analytics/GameAnalyticsController.h"
#include "app/scenarios/Scenario.h"

namespace Project {

void SendErrorEventHandler::InnerAutoLog() const {
    const std::string code = EnumName(error.code);
    GameAnalyticsController::SendDesignEvent({"Error", code});
    // The design event above carries the code alone; the message goes only into this one.
    Use<AnalyticsService>().NewErrorEvent(ErrorSeverity::Error, fmt::format("{} {}", code, error.message));
}

void SendScenarioEvent::InnerAutoLog() const {
    if (status != ScenarioStatus::InProgress && status != ScenarioStatus::Finished) return;
    // Only two statuses get past the check above, so anything but `InProgress` here is `Finished`.
    const auto* action = status == ScenarioStatus::InProgress ? "started" : "finished";
    AppMetricaController::PelkEvent("dialogue", {{"name", id}, {"action", action}});
}

void ShowScreenEvent::InnerAutoLog() const {
    GameAnalyticsController::SendDesignEvent({"Screens", screenType, "Opened", context});
    AppMetricaController::SendEvent("Screens", {{"ScreenType", screenType}, {"Opened", 1.f}, {"Context", context}});
}

void SendTrundleButtonEvent::InnerAutoLog() const {
    GameAnalyticsController::SendDesignEvent({"Settings", "InstallTrundle"});
}

void RateEvent::InnerAutoLog() const {
    AppMetricaController::PelkEvent("rate_us",
                                    {{"rate_result", accepted ? "accepted" : "declined"}, {"show_reason", reason}});
}

} // namespace Project
