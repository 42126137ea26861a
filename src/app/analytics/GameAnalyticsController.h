#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "app/analytics/RemoteConfig.h"
#include "core/states/StackState.h"
#include "core/time/DateTime.h"
#include "engine/scene/Behaviour.h"

namespace Project {

/// Fetches the remote configuration and the server time for each session, and names design events.
class GameAnalyticsController final : public Behaviour {
public:
    class GetRemoteConfigs;

    static constexpr auto Coins = "Coins";
    static constexpr auto Gems = "Gems";
    static constexpr auto Research = "Research";
    static constexpr auto Coach = "Coach";
    static constexpr auto CoinsForGems = "CoinsForGems";
    static constexpr auto X3Income = "x3_Income";
    static constexpr auto TrainingSpeedUp = "TrainingSpeedUp";
    static constexpr auto AdventureSpeedUp = "AdventureSpeedUp";
    static constexpr auto TrainingsAdd = "TrainingsAdd";
    static constexpr auto StableUpgrade = "StableUpgrade";
    static constexpr auto TentsUnlock = "TentsUnlock";
    static constexpr auto TentsIncome = "TentsIncome";
    static constexpr auto TentsInterval = "TentsInterval";
    static constexpr auto MissingEventName = "MissingEventName";

    /// Joins the levels with ":". Empty ones drop off the end and read "MissingEventName" elsewhere.
    static std::string ToDesignEvent(std::initializer_list<std::string_view> levels);
    static void SendDesignEvent(std::initializer_list<std::string_view> levels);
    /// "City01": the first level of the events that belong to the current city.
    static std::string City();

    /// The analytics step of the start-up.
    void InitializeServices();
    /// Sorts this session's reports by how many sessions the player has had.
    static void SetSessionsCount(int sessionsCount);

    int GetIntValue(std::string_view key, int fallback) const;
    float GetFloatValue(std::string_view key, float fallback) const;
    /// As of the last fetch that worked.
    DateTime ServerTime() const { return serverTime; }

    void Describe(Fields& fields) override;

private:
    float GATimeout = 8;
    float TrundleTimeout = 5;
    /// The last one received; a failed fetch keeps it.
    std::optional<RemoteConfig> remoteConfig;
    DateTime serverTime;
};

/// Asks for the remote configuration or, failing that, for the time alone. Fails with `NoInternet` if neither comes.
class GameAnalyticsController::GetRemoteConfigs final : public InterruptibleState {
public:
    /// By default the scene's controller fetches.
    explicit GetRemoteConfigs(Handle<GameAnalyticsController> controller = {});

private:
    void PerformState(IStackStateMachine& machine) override;
    void InterruptAndComplete(IStackStateMachine& machine) override;
    void Cancel(IStackStateMachine& machine) override;
    void CompleteOnStart(IStackStateMachine& machine) override { InterruptAndComplete(machine); }

    Routine Fetch(HeldState held);

    Handle<GameAnalyticsController> controller;
};

/// Fails at once, with no error.
class FailState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override { machine.StateFailed(*this); }
};

} // namespace Project
