/*
 * Sends reports about rewarded videos to the analytics services. `AutoLog` leads to
 * `InnerAutoLog`, which lets an event through to its own `InnerLog` only if the player's current
 * standing says that ads are watched. Each `InnerLog` then combines stages, popup actions and ad
 * results, largely through the helpers of the base class.
 */
#include "app/analytics/AdEvents.h"

#include "app/analytics/AppMetricaController.h"
#include "app/analytics/GameAnalyticsController.h"
#include "app/analytics/PlayerStanding.h"

namespace Project {

using AppMetricaController::PelkAdEvent;
using AppMetricaController::PelkEvent;

void AdEventHandler::InnerAutoLog() const {
    if (PlayerStanding::Now().watchesAds) InnerLog();
}

void AdEventHandler::SendStage(std::string_view stage, std::string_view detail) const {
    GameAnalyticsController::SendDesignEvent({"Ads", EnumName(adSource), stage, detail});
}

void AdEventHandler::SendPopupAction(const std::string& action) const {
    PelkEvent("ads_popup", {{"popup_name", EnumName(adSource)}, {"action", action}});
}

void AdAvailableEvent::InnerLog() const {
    PelkAdEvent("available", adSource, success);
}

void AdFailEvent::InnerLog() const {
    SendStage("Failed", error);
    switch (failContext) {
        case FailContext::OnStart: return PelkAdEvent("started", adSource, false);
        case FailContext::OnWatch: return PelkAdEvent("watched", adSource, false);
    }
    // Reached only by a value outside the enum; the stage has been sent by then.
    throw std::out_of_range("Unknown fail context");
}

void AdOfferEvent::InnerLog() const {
    SendStage("Offered");
    SendPopupAction("spawn");
}

void AdOpenPopupEvent::InnerLog() const {
    SendStage("PopupOpened");
    SendPopupAction("clicked");
}

void AdRejectEvent::InnerLog() const {
    SendStage("Rejected");
    SendPopupAction("ad_refuse");
}

void AdViewEvent::InnerLog() const {
    SendStage("Accepted");
    // Relies on the declaration order of `AdSource`: a source placed from `Galley` to
    // `FastTrainings`, both included, is reported as having a popup.
    const bool hasPopup = adSource >= AdSource::Galley && adSource <= AdSource::FastTrainings;
    if (hasPopup) SendPopupAction("ad_watch");
    PelkAdEvent("started", adSource, true);
}

void AdClickedEvent::InnerLog() const {
    GameAnalyticsController::SendDesignEvent({"Ads", "Clicked"});
    PelkAdEvent("clicked", adSource, true);
}

void AdRewardEvent::InnerLog() const {
    SendStage("Finished");
    Use<AnalyticsService>().LogAppEvent("AdsFinished", 1, {{"Source", EnumName(adSource)}});
    // This one source sends an event of its own besides the usual ones.
    if (adSource == AdSource::IncreaseOfflineIncome) PelkEvent("ad_boost");
    PelkAdEvent("watched", adSource, true);
}

} // namespace Project
