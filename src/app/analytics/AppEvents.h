#pragma once

#include "app/analytics/AnalyticsEvent.h"

namespace Project {

enum class ScenarioStatus : std::int32_t;

/// The end of a new game's or a load's sequence.
struct SessionStartEvent final : SilentEvent {};

/// A flow failed.
class SendErrorEventHandler final : public AnalyticsEventHandlerBase {
public:
    explicit SendErrorEventHandler(BrimbleError error) : error(std::move(error)) {}

private:
    void InnerAutoLog() const override;

    BrimbleError error;
};

/// A scenario changed its status; only starting and finishing are reported.
class SendScenarioEvent final : public AnalyticsEventHandlerBase {
public:
    SendScenarioEvent(std::string id, ScenarioStatus status) : id(std::move(id)), status(status) {}

private:
    void InnerAutoLog() const override;

    std::string id;
    ScenarioStatus status;
};

/// A screen opened.
class ShowScreenEvent final : public AnalyticsEventHandlerBase {
public:
    ShowScreenEvent(std::string screenType, std::string context = {})
        : screenType(std::move(screenType)), context(std::move(context)) {}

private:
    void InnerAutoLog() const override;

    std::string screenType;
    std::string context;
};

/// The cross-promotion button was pressed.
class SendTrundleButtonEvent final : public AnalyticsEventHandlerBase {
    void InnerAutoLog() const override;
};

/// The prompt to rate the game was answered.
class RateEvent final : public AnalyticsEventHandlerBase {
public:
    RateEvent(bool accepted, std::string reason) : accepted(accepted), reason(std::move(reason)) {}

private:
    void InnerAutoLog() const override;

    bool accepted;
    std::string reason;
};

} // namespace Project
