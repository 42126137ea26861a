/*
 * Keeps a game's identity and play time, and offers states that set or test what the player is
 * doing. Play time is a stored total plus the period running since the last load or save.
 */
#include "app/session/SessionState.h"

#include <algorithm>

#include "app/App.h"
#include "app/Game.h"
#include "app/cycle/GameCycleController.h"
#include "app/scenarios/Tutorial.h"
#include "app/session/SessionController.h"
#include "core/serialization/Binary.h"
#include "engine/base/Log.h"

namespace Project {

namespace {
constexpr int FirstVersionWithPlayTime = 10004;
}

TimeSpan SessionStateComponent::TotalTimePlayed() const {
    // A clock that was set back adds nothing: with a total of 100 and a start at 50, now 80 gives
    // 130, but now 40 gives 100.
    return totalTimePlayed + TimeSpan::FromSeconds(std::max(0.0, RealClock().RealSeconds() - periodStartTime));
}

void SessionStateComponent::FoldPeriodIntoTotal() const {
    const double now = RealClock().RealSeconds();
    if (now < periodStartTime) {
        Log::Error("Time: SessionStateComponent, saveTime: {}, periodStartTime: {}", now, periodStartTime);
    }
    // The total must be taken before the start moves, or the running period would be lost.
    totalTimePlayed = TotalTimePlayed();
    periodStartTime = now;
}

void SessionStateComponent::SaveBinary(BinaryWriter& writer) const {
    FoldPeriodIntoTotal();
    writer.Write(sessionId, sessionsCount, sessionState, totalTimePlayed);
}

void SessionStateComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(sessionId, sessionsCount);
    // Read only to step past the saved value, which is dropped.
    reader.Read<SessionState>();
    if (reader.Version() >= FirstVersionWithPlayTime) reader.Read(totalTimePlayed);
    periodStartTime = RealClock().RealSeconds();
}

void SetSessionState::Enter(IStackStateMachine& machine) {
    Game::SessionController().SetSessionState(state);
    machine.StateCompleted(*this);
}

bool CheckInGame::Check() {
    const auto session = Game::FindSessionController();
    const auto tutorial = Game::FindTutorial();
    // Both pointers are tested first, as either may be null when no game is open.
    return session && tutorial && App::GameCycleController().IsSessionActive() &&
           session->GetSessionState() == SessionState::InGame && !tutorial->IsAnyScenarioActive();
}

void CheckInGame::Enter(IStackStateMachine& machine) {
    Check() ? machine.StateCompleted(*this) : machine.StateFailed(*this);
}

} // namespace Project
