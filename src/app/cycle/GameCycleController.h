#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "app/cycle/GuardedFlow.h"
#include "core/controllers/MainController.h"
#include "core/states/StackState.h"
#include "core/time/DateTime.h"
#include "engine/reactive/Subject.h"

namespace Project {

class ISaveMeta;

NAMED_ENUM(GameCycleState, std::int32_t, None = 0, SessionClosed, SessionActive);

/// Whether a session is running.
class GameCycleComponent final : public Component {
public:
    GameCycleState gameCycleState = GameCycleState::None;
};

/// Runs the life of sessions: chooses a save, loads it or starts anew, falls back when that fails, and autosaves.
class GameCycleController final : public MainController {
public:
    void SetEntity(const EntityPtr& value) override;

    GameCycleState GetGameCycleState() const { return gameCycleComponent->gameCycleState; }
    void SetGameCycleState(GameCycleState state);
    bool IsSessionActive() const { return GetGameCycleState() == GameCycleState::SessionActive; }
    /// From the start of a `Continue`, a new game or a load until it has ended, one way or the other.
    bool IsLoading() const { return flowsRunning > 0; }

    /// Loads the best save, or starts a new game if there is none. It is ignored while a load is under way.
    void Continue();
    void NewGame();
    void NewGame(std::string_view gameConfig);
    void HotLoadGame(std::shared_ptr<ISaveMeta> saveMeta);

    bool IsSaveForbidden() const { return isSaveForbidden; }
    void ForbidSave() { isSaveForbidden = true; }
    void AllowSave() { isSaveForbidden = false; }
    bool ShouldSave() const { return IsSessionActive() && !isSaveForbidden; }
    /// Does nothing unless it `ShouldSave`.
    void TryCreateAutoSave(bool createCloudSave, bool ignoreCloudInterval);

    /// Call it before showing a video, so that coming back doesn't reload the session however long it took.
    void DontLoadOnFocus() { dontLoadOnFocus = true; }
    /// Call it once the video is over, in case it never took the focus.
    void ResumeLoadOnFocus();

    Subject<> OnSessionStart;
    Subject<> OnSessionClosed;

private:
    void PrimeInitialization() override;
    void FinishInitialization() override;

    void RunFlow(StateList states, FlowEnd onEnd);
    StatePtr EnterState(GameCycleState state);
    void LoadBestSave();
    void OnLoadEnded(const std::shared_ptr<ISaveMeta>& saveMeta, std::optional<BrimbleError> error);
    void GiveUp(const BrimbleError& error);
    void FallBackFrom(const std::shared_ptr<ISaveMeta>& saveMeta, const BrimbleError& error);
    void OnFocusLost();
    void OnFocusRegained();
    void OnSignedIn();
    void RetryFailedSaves();

    /// A save that failed is tried again this often while the game is in front, so that freeing the space is enough.
    static constexpr float RetryFailedSaveSeconds = 60;

    std::shared_ptr<GameCycleComponent> gameCycleComponent;
    DateTime lostFocusTime;
    /// When the absence that a reload pays for began, where the save that began it could not be written.
    std::optional<DateTime> absenceBegan;
    bool lostFocusInGame = false;
    bool dontLoadOnFocus = false;
    bool isSaveForbidden = false;
    /// From the reading of a save until its session is active, when whatever goes wrong is put down to the save.
    bool isSaveInDoubt = false;
    int flowsRunning = 0;
};

/// Stops autosaves, purchases and the handling of focus until `AllowSave`.
class ForbidSave final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Undoes `ForbidSave`.
class AllowSave final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

} // namespace Project
