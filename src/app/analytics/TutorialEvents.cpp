/*
 * Scenario steps that report tutorial progress to several analytics services and complete within
 * the same call to Enter. The base class fixes the order of the reports, while its virtual methods
 * let the facility steps add a level to those that pass through them. A concrete facility step
 * supplies just its event name, its level key and Level(), which is read from the running game at
 * the moment of each report. The completion step stands apart, with a fixed set of reports.
 */
#include "app/analytics/TutorialEvents.h"

#include "app/Game.h"
#include "app/analytics/AnalyticsEvent.h"
#include "app/analytics/AppMetricaController.h"
#include "app/analytics/GameAnalyticsController.h"
#include "engine/content/Fields.h"
#include "world/cities/City.h"
#include "world/cities/LocationsController.h"
#include "world/locations/LocationInstance.h"
#include "world/lockers/LockersRoom.h"

namespace Project {

void SendGenericTutorialEvent::Describe(Fields& fields) {
    fields.Optional("scenario", scenario);
    fields.Optional("chapter", chapter);
    fields.Optional("step", step);
    fields.Optional("sendToMorvane", sendToMorvane);
    // Used only when sendToMorvane is set; the other reports name the step by its text.
    fields.Optional("stepNumber", stepNumber);
}

void SendGenericTutorialEvent::Enter(IStackStateMachine& machine) {
    LogToGameAnalytics();
    LogToAppMetrica();
    // This report doesn't pass through the virtual methods, so a facility step sends it without
    // its level.
    if (sendToMorvane) {
        AppMetricaController::PelkEvent("tutorial", {{"step", Pelk::TutorialEventId(chapter, stepNumber)},
                                                     {"stepNumber", stepNumber},
                                                     {"action_type", "finished"}});
    }
    Use<AnalyticsService>().LogAppEvent("Tutorial", std::nullopt, GetFacebookParameters());
    machine.StateCompleted(*this);
}

void SendGenericTutorialEvent::LogToGameAnalytics() const {
    GameAnalyticsController::SendDesignEvent({"Tutorial", scenario, chapter, step});
}

void SendGenericTutorialEvent::LogToAppMetrica() const {
    AppMetricaController::SendEvent("Tutorial", {{"Scenario", scenario}, {"Chapter", chapter}, {"Step", step}});
}

// Joins the three names into one "Step" value. "Tutorial" is left out of it, as the event's own
// name already says so.
AnalyticsParameters SendGenericTutorialEvent::GetFacebookParameters() const {
    return {{"Step", GameAnalyticsController::ToDesignEvent({scenario, chapter, step})}};
}

void SendLevelTutorialEvent::LogToGameAnalytics() const {
    ProjectAnalytics::GetAnalyticsEventHandler<DesignEvent>().Log(Level(), "Tutorial", scenario, chapter, step);
}

void SendLevelTutorialEvent::LogToAppMetrica() const {
    AppMetricaController::SendEvent(
        eventName, {{levelKey, Level()}, {"Scenario", scenario}, {"Chapter", chapter}, {"Step", step}});
}

// Extends the base list instead of replacing it, so "Step" is kept and the level follows it.
AnalyticsParameters SendLevelTutorialEvent::GetFacebookParameters() const {
    AnalyticsParameters parameters = SendGenericTutorialEvent::GetFacebookParameters();
    parameters.emplace_back(levelKey, Level());
    return parameters;
}

int SendCloseLockersTutorialEvent::Level() const {
    return Game::LockersRoom().CurrentUpgradeLevel();
}

int SendCloseRunningTutorialEvent::Level() const {
    const auto running = Game::City().LocationsController()->GetLocationInstance(LocationType::_01_Running);
    // A city that has no instance of this location reports level 0.
    return running ? running->Level.Value() : 0;
}

void SendTutorialCompletedEvent::Enter(IStackStateMachine& machine) {
    GameAnalyticsController::SendDesignEvent({"Tutorial", "Completed"});
    Use<AnalyticsService>().LogAppEvent("fb_mobile_tutorial_completion", 1, {{"fb_success", 1.f}});
    AppMetricaController::SendEvent("Tutorial", {{"fb_mobile_tutorial_completion", 1.f}});
    Use<AnalyticsService>().LogStandardEvent("tutorial_complete");
    machine.StateCompleted(*this);
}

} // namespace Project
