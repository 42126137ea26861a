#pragma once

#include "app/scenarios/ScenarioStep.h"
#include "engine/services/AnalyticsService.h"

namespace Project {

/// A scenario step that reports how far the player has come in the tutorial.
class SendGenericTutorialEvent : public ScenarioStep {
public:
    void Describe(Fields& fields) override;
    void Enter(IStackStateMachine& machine) override;

protected:
    virtual void LogToGameAnalytics() const;
    virtual void LogToAppMetrica() const;
    virtual AnalyticsParameters GetFacebookParameters() const;

    std::string scenario = "01_NewGame";
    std::string chapter;
    std::string step;

private:
    bool sendToMorvane = false;
    int stepNumber = 0;
};

/// The same, with the level to which the player took a facility while its screen was open.
class SendLevelTutorialEvent : public SendGenericTutorialEvent {
protected:
    SendLevelTutorialEvent(const char* eventName, const char* levelKey) : eventName(eventName), levelKey(levelKey) {}
    virtual int Level() const = 0;

private:
    void LogToGameAnalytics() const override;
    void LogToAppMetrica() const override;
    AnalyticsParameters GetFacebookParameters() const override;

    const char* eventName;
    const char* levelKey;
};

class SendCloseLockersTutorialEvent final : public SendLevelTutorialEvent {
public:
    SendCloseLockersTutorialEvent() : SendLevelTutorialEvent("LockersTutorial", "lockersLevel") {}

private:
    int Level() const override;
};

class SendCloseRunningTutorialEvent final : public SendLevelTutorialEvent {
public:
    SendCloseRunningTutorialEvent() : SendLevelTutorialEvent("RunningTutorial", "runningUpgradeLevel") {}

private:
    int Level() const override;
};

/// The last step of the tutorial, which every service hears of.
class SendTutorialCompletedEvent final : public ScenarioStep {
public:
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
