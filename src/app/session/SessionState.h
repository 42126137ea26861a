#pragma once

#include <cstdint>
#include <string>

#include "core/entities/Component.h"
#include "core/states/StackState.h"
#include "core/time/DateTime.h"

namespace Project {

/// What the player is doing within a session.
NAMED_ENUM(SessionState, std::int32_t, None = 0, WelcomeBack, InGame, Relocation);

/// Identifies a game, and counts its sessions and the time played.
class SessionStateComponent final : public SavedComponent {
public:
    /// Up to this moment.
    TimeSpan TotalTimePlayed() const;

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

    /// 32 hexadecimal digits.
    std::string sessionId;
    std::int32_t sessionsCount = 0;
    /// Every load starts from `None`.
    SessionState sessionState = SessionState::None;

private:
    void FoldPeriodIntoTotal() const;

    // Saving folds the running period into the total, which leaves their sum as it was.
    mutable TimeSpan totalTimePlayed;
    mutable double periodStartTime = 0;
};

/// Sets the running session's state.
class SetSessionState final : public InstantState {
public:
    explicit SetSessionState(SessionState state) : state(state) {}
    void Enter(IStackStateMachine& machine) override;

private:
    SessionState state;
};

/// Fails, without an error, unless the player is free to be offered something.
class CheckInGame final : public InstantState {
public:
    /// A session is active and in game, and no scenario of the tutorial runs.
    static bool Check();
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
