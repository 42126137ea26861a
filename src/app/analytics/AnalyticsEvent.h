#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/states/StackState.h"
#include "engine/content/Asset.h"
#include "engine/scene/Runtime.h"

namespace Project {

class IAnalyticsEventHandlerBase {
public:
    virtual ~IAnalyticsEventHandlerBase() = default;
    /// "[AdOfferEvent]"
    virtual std::string ToString() const;
};

/// One report, which decides for itself which services receive what: `QuestCompletedEvent(id).AutoLog();`
class AnalyticsEventHandlerBase : public IAnalyticsEventHandlerBase {
public:
    virtual void AutoLog() const { InnerAutoLog(); }

protected:
    virtual void InnerAutoLog() const = 0;
};

/// A moment that the game marks but that no service is told about.
class SilentEvent : public AnalyticsEventHandlerBase {
    void InnerAutoLog() const final {}
};

/// The base of events that are defined in content.
class AnalyticsEventHandlerBaseConfig : public Asset, public IAnalyticsEventHandlerBase {};

/// Keeps one instance of each handler that is used over and over.
class ProjectAnalytics final : public Module {
public:
    static void Init() { Use<ProjectAnalytics>().handlers.clear(); }

    template <class T>
    static T& GetAnalyticsEventHandler() {
        auto& handler = Use<ProjectAnalytics>().handlers[typeid(T)];
        if (!handler) handler = std::make_unique<T>();
        return static_cast<T&>(*handler);
    }

private:
    std::unordered_map<std::type_index, std::unique_ptr<IAnalyticsEventHandlerBase>> handlers;
};

/// Sends design events that carry a value.
class DesignEvent final : public SilentEvent {
public:
    /// The name ends before the first empty level after the first.
    void Log(float eventValue, std::string_view level01, std::string_view level02 = {}, std::string_view level03 = {},
             std::string_view level04 = {}) const;
};

/// Sends an event that needs no data, and completes.
template <class T>
class SendAutoEvent final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override {
        T().AutoLog();
        machine.StateCompleted(*this);
    }
};

} // namespace Project
