#pragma once

#include "app/analytics/AnalyticsEvent.h"
#include "world/promotions/AdSource.h"

namespace Project {

/// A report about a rewarded video. It is dropped outside a session and once the player has bought no-ads.
class AdEventHandler : public AnalyticsEventHandlerBase {
public:
    explicit AdEventHandler(AdSource adSource) : adSource(adSource) {}

protected:
    virtual void InnerLog() const = 0;

    void SendStage(std::string_view stage, std::string_view detail = {}) const;
    void SendPopupAction(const std::string& action) const;

    AdSource adSource;

private:
    void InnerAutoLog() const final;
};

/// A video button was pressed; `success` says whether there was a video.
class AdAvailableEvent final : public AdEventHandler {
public:
    AdAvailableEvent(AdSource adSource, bool success) : AdEventHandler(adSource), success(success) {}

private:
    void InnerLog() const override;

    bool success;
};

/// A video could not be shown, or was closed before its reward.
class AdFailEvent final : public AdEventHandler {
public:
    enum class FailContext { OnStart, OnWatch };

    AdFailEvent(AdSource adSource, FailContext failContext, std::string error)
        : AdEventHandler(adSource), failContext(failContext), error(std::move(error)) {}

private:
    void InnerLog() const override;

    FailContext failContext;
    std::string error;
};

/// A promotion became available.
class AdOfferEvent final : public AdEventHandler {
    using AdEventHandler::AdEventHandler;
    void InnerLog() const override;
};

/// A promotion's popup opened.
class AdOpenPopupEvent final : public AdEventHandler {
    using AdEventHandler::AdEventHandler;
    void InnerLog() const override;
};

/// A promotion's popup was declined.
class AdRejectEvent final : public AdEventHandler {
    using AdEventHandler::AdEventHandler;
    void InnerLog() const override;
};

/// A video started.
class AdViewEvent final : public AdEventHandler {
    using AdEventHandler::AdEventHandler;
    void InnerLog() const override;
};

/// The player tapped the video itself.
class AdClickedEvent final : public AdEventHandler {
    using AdEventHandler::AdEventHandler;
    void InnerLog() const override;
};

/// A video's reward was granted.
class AdRewardEvent final : public AdEventHandler {
    using AdEventHandler::AdEventHandler;
    void InnerLog() const override;
};

} // namespace Project
