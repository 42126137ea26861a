/*
 * Moves the game between closed and active sessions: it picks a save or starts a new game, saves
 * when focus is lost or the application quits, and reloads after a long absence. Continue prepares
 * the cloud save, and LoadBestSave then starts a flow of its own, HotLoadGame or NewGame, which
 * holds back saving and input until the session is active. A failed load ends in OnLoadEnded,
 * which turns to the next save, to a new game or to a message screen. Flags such as isSaveInDoubt
 * and absenceBegan carry a fact from one step to a later one and are cleared once used.
 */
#include "app/cycle/GameCycleController.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/ads/Consent.h"
#include "app/analytics/AppEvents.h"
#include "app/analytics/GameAnalyticsController.h"
#include "app/cloud/AndroidPlayGamesServicesController.h"
#include "app/cloud/SignInStates.h"
#include "app/cycle/SessionSteps.h"
#include "app/cycle/TechScreenMode.h"
#include "app/input/InputController.h"
#include "app/input/InputStates.h"
#include "app/saves/AllSavesController.h"
#include "app/saves/SaveController.h"
#include "app/saves/SaveFailures.h"
#include "app/saves/SaveStates.h"
#include "app/session/NewGame.h"
#include "app/session/SessionController.h"
#include "app/startup/AppConfig.h"
#include "app/startup/ApplicationState.h"
#include "app/store/InAppStoreListener.h"
#include "core/assets/AssetSystem.h"
#include "core/controllers/LifecycleStates.h"
#include "core/entities/Dimension.h"
#include "core/links/SceneObjectLinks.h"
#include "core/states/Progress.h"
#include "core/states/SequenceSSM.h"
#include "core/states/WaitStates.h"
#include "core/time/ServerTimeController.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Frame.h"
#include "presentation/ui/UiManager.h"
#include "presentation/ui/UiStates.h"
#include "visitors/guests/GuestGenerator.h"
#include "world/money/OfflineIncomeController.h"

namespace Project {

namespace {

void Report(const BrimbleError& error) {
    Log::Warning("{} {}", EnumName(error.code), error.message);
    SendErrorEventHandler(error).AutoLog();
}

// These errors lie with one save, so another may still load. The rest, such as NoInternet or
// IncompatibleSave, end in a message screen instead of a fallback.
bool IsFaultOfSave(BrimbleErrors code) {
    return code == BrimbleErrors::NoSaveAtPath || code == BrimbleErrors::SaveDeserializationException ||
           code == BrimbleErrors::NoEntityWithType;
}

TechScreenMode MessageFor(BrimbleErrors code) {
    switch (code) {
        case BrimbleErrors::NoInternet: return TechScreenMode::NoInternet;
        case BrimbleErrors::IncompatibleSave: return TechScreenMode::IncompatibleSave;
        case BrimbleErrors::ObsoleteVersion: return TechScreenMode::ObsoleteVersion;
        default: return TechScreenMode::LoadFailed;
    }
}

} // namespace

void GameCycleController::SetEntity(const EntityPtr& value) {
    MainController::SetEntity(value);
    gameCycleComponent = entity->GetOrAdd<GameCycleComponent>();
}

void GameCycleController::PrimeInitialization() {
    SetGameCycleState(GameCycleState::SessionClosed);
    Application& application = Use<Application>();
    // The handlers capture this, so their subscriptions are tied to the controller's lifetime by
    // AddTo.
    application.Focus().Subscribe([this](bool focused) { focused ? OnFocusRegained() : OnFocusLost(); }).AddTo(*this);
    application.Quitting().Subscribe([this] { TryCreateAutoSave(false, false); }).AddTo(*this);
    Frame::Interval(RetryFailedSaveSeconds).Subscribe([this] { RetryFailedSaves(); }).AddTo(*this);
}

void GameCycleController::FinishInitialization() {
    // Covers a sign-in during play. One made at start-up finds no active session and is left to
    // Continue, which waits for it before it resolves the cloud save.
    App::AndroidPlayGamesServices()
        .SignedIn.Where([this](bool signedIn) { return signedIn && IsSessionActive(); })
        .Subscribe([this] { OnSignedIn(); })
        .AddTo(*this);
}

void GameCycleController::SetGameCycleState(GameCycleState state) {
    // The exchange stores the new state and compares the old one, so entering the same state twice
    // publishes and emits nothing the second time.
    if (std::exchange(gameCycleComponent->gameCycleState, state) == state) return;
    entity->PublishChanged(gameCycleComponent);
    if (state == GameCycleState::SessionClosed) OnSessionClosed.Emit();
    if (state == GameCycleState::SessionActive) OnSessionStart.Emit();
}

// Entering a state also clears the doubt about the save. Once a load has reached SessionActive, an
// error in a later step is no longer blamed on the file.
StatePtr GameCycleController::EnterState(GameCycleState state) {
    return State<ActionState>([this, state] {
        isSaveInDoubt = false;
        SetGameCycleState(state);
    });
}

// Flows are counted, not flagged, because one can start inside another: the last step of Continue
// starts a load, which takes the count from 1 to 2. The count drops before onEnd runs, so a flow
// that has ended isn't counted while onEnd starts the next one.
void GameCycleController::RunFlow(StateList states, FlowEnd onEnd) {
    ++flowsRunning;
    RunGuarded(std::move(states), [this, onEnd = std::move(onEnd)](std::optional<BrimbleError> error) {
        --flowsRunning;
        onEnd(std::move(error));
    });
}

void GameCycleController::Continue() {
    // Regained focus and a sign-in can both ask for a load; a request made during a load is
    // ignored.
    if (IsLoading()) return;
    const StateList steps{
        State<AndroidWaitForAuthenticationCompleted>(),
        State<InitCloudSave>(),
        State<SetLoadingState>(0.25f, true),
        State<ResolveCloudSave>(),
        State<ActionState>([this] { LoadBestSave(); }),
    };
    // An error here comes from the steps before a save was chosen, so there is none to fall back
    // from. The flow that LoadBestSave starts handles its own errors.
    RunFlow(steps, [this](std::optional<BrimbleError> error) {
        if (!error) return;
        Report(*error);
        GiveUp(*error);
    });
}

// The preferred autosave comes first, then the backup, and a new game when neither exists.
void GameCycleController::LoadBestSave() {
    const AllSavesController& saves = App::AllSavesController();
    if (const auto preferred = saves.PreferredAutoSave()) return HotLoadGame(preferred);
    if (saves.BackupSaveExists()) return HotLoadGame(saves.BackupSave());
    NewGame();
}

void GameCycleController::NewGame() {
    const auto configs = AssetSystem::GetObject<GameConfigs>();
    // The first config is the default, so the list must have an entry whenever the configs object
    // exists.
    NewGame(configs ? configs->gameConfigs.front().id : "");
}

void GameCycleController::NewGame(std::string_view gameConfig) {
    const EntityPtr newGameEntity = DimensionsUtility::GetDimension(DimensionName::AppTemp).CreateEntity(gameConfig);
    // Saving is forbidden before the session closes, so that a half-built game can't be written
    // over a good save. The current dimension is switched to GameTemp just for the time system and
    // then put back, as the steps after it depend on General.
    const StateList opening{
        State<DisableInputState>(),
        State<Project::ForbidSave>(),
        State<CloseSessionState>(),
        EnterState(GameCycleState::SessionClosed),
        State<SetLoadingState>(0.3f, true),
        State<GameAnalyticsController::GetRemoteConfigs>(),
        State<SetLoadingState>(0.7f),
        UpdateServerTimestamp(),
        State<ActionState>(Game::Initialize),
        State<CreatingNewGameStateState>(newGameEntity),
        State<SetCurrentDimension>(DimensionName::GameTemp),
        State<InitOrCreate>(TypeAlias::TimeSystem),
        State<SetCurrentDimension>(DimensionName::General),
        State<LoadSceneState>(newGameEntity),
        State<SetLoadingState>(0.75f),
        State<RefreshSceneObjectLinksState>(),
    };
    // The session becomes active first, then saving is allowed, then purchases are activated and
    // input comes last. With saving already allowed, what a purchase brings can be saved.
    const StateList handOver{
        State<ShowUiElements>(UiElementType::GameView),
        State<HideUiState>(UiElementType::Loading),
        EnterState(GameCycleState::SessionActive),
        State<WaitForFramesState>(5),
        State<Project::AllowSave>(),
        State<WaitForFramesState>(5),
        State<ActivateInApps>(),
        State<EnableInputState>(),
        State<CheckConsentState>(),
        State<SetSessionState>(SessionState::InGame),
        State<SendAutoEvent<SessionStartEvent>>(),
    };
    RunFlow(AroundControllerSteps(opening, handOver), [this, newGameEntity](std::optional<BrimbleError> error) {
        // The entity served the steps of this flow alone, so it is disabled after success and
        // failure alike.
        if (newGameEntity) newGameEntity->Disable();
        if (!error) return;
        error->message = "NewGame " + error->message;
        Report(*error);
        GiveUp(*error);
    });
}

void GameCycleController::HotLoadGame(std::shared_ptr<ISaveMeta> saveMeta) {
    if (!saveMeta) return;
    // CheckVersion runs before the save is read, so a version error stops the load while the save
    // is not yet in doubt.
    const StateList opening{
        State<Project::ForbidSave>(),
        State<DisableInputState>(),
        State<CloseSessionState>(),
        EnterState(GameCycleState::SessionClosed),
        State<SetLoadingState>(0.3f, true),
        State<GameAnalyticsController::GetRemoteConfigs>(),
        State<SetLoadingState>(0.7f),
        State<CheckVersion>(),
        UpdateServerTimestamp(),
        State<ActionState>([this] {
            Game::Initialize();
            // From here until a cycle state is next entered, an error of unknown kind counts
            // against the save. Set any earlier, a failure in the steps above would send the
            // player to another save for no reason.
            isSaveInDoubt = true;
        }),
        State<LoadingGameStateState>(saveMeta),
        State<SetLoadingState>(0.75f),
        State<RefreshSceneObjectLinksState>(),
        State<SetCurrentDimension>(DimensionName::GameTemp),
        State<InitOrCreate>(TypeAlias::TimeSystem),
        State<SetCurrentDimension>(DimensionName::General),
    };
    const StateList handOver{
        State<GenerateGymGuests>(),
        State<ActionState>([this] {
            OfflineIncomeController& offlineIncome = Game::OfflineIncomeController();
            // When the game was saved again on return, its file no longer shows when the player
            // left. For someone away from 12:00 to 13:00 and saved at 13:00, this puts the last
            // online time back to 12:00. It has to precede OnGameLoaded, and the exchange makes
            // sure that it is used once.
            if (const auto began = std::exchange(absenceBegan, std::nullopt)) offlineIncome.SetLastOnline(*began);
            offlineIncome.OnGameLoaded();
        }),
        State<ShowUiElements>(UiElementType::WelcomeBack | UiElementType::GameView, saveMeta),
        State<WaitForFramesState>(5),
        State<HideUiState>(UiElementType::Loading),
        EnterState(GameCycleState::SessionActive),
        State<Project::AllowSave>(),
        State<ActivateInApps>(),
        State<EnableInputState>(),
        State<CheckConsentState>(),
        State<SetSessionState>(SessionState::WelcomeBack),
        State<SendAutoEvent<SessionStartEvent>>(),
    };
    RunFlow(AroundControllerSteps(opening, handOver),
            [this, saveMeta](std::optional<BrimbleError> error) { OnLoadEnded(saveMeta, std::move(error)); });
}

void GameCycleController::OnLoadEnded(const std::shared_ptr<ISaveMeta>& saveMeta, std::optional<BrimbleError> error) {
    // A load that failed early may not have used the absence. It belongs to that save, so it must
    // not pass to the one tried next.
    absenceBegan.reset();
    if (!error) {
        // A save becomes the backup only after it has loaded to the end, so a damaged one can't
        // replace a working backup. The backup itself needs no copy.
        if (!saveMeta->IsBackup()) App::AllSavesController().SaveToBackup(*saveMeta);
        return;
    }
    // The exchange stands first in the condition, so the flag is cleared whatever the code is. An
    // Unknown error during the load becomes SaveDeserializationException and leads to a fallback,
    // while NoInternet keeps its code and leads to GiveUp.
    if (std::exchange(isSaveInDoubt, false) && error->code == BrimbleErrors::Unknown) {
        error->code = BrimbleErrors::SaveDeserializationException;
    }
    Report(*error);
    IsFaultOfSave(error->code) ? FallBackFrom(saveMeta, *error) : GiveUp(*error);
}

void GameCycleController::FallBackFrom(const std::shared_ptr<ISaveMeta>& saveMeta, const BrimbleError& error) {
    const std::string cause = fmt::format("{} {}", EnumName(error.code), error.message);
    if (saveMeta->IsCloud()) Report(BrimbleError::Create(BrimbleErrors::CloudSaveFail, cause));
    if (saveMeta->IsBackup()) Report(BrimbleError::Create(BrimbleErrors::BackupSaveFail, cause));
    // The copy is taken before another game starts, as that game's autosave could replace the
    // damaged file. With NoSaveAtPath there is nothing to copy.
    if (error.code != BrimbleErrors::NoSaveAtPath) AllSavesController::KeepDamagedCopy(*saveMeta);

    // A failure of the next save comes back here, so the chain ends only if GetNextPrioritySave
    // keeps moving down the order. A null result ends it with a new game.
    const auto next = App::AllSavesController().GetNextPrioritySave(*saveMeta);
    next ? HotLoadGame(next) : NewGame();
}

// Saving is forbidden first, so that whatever the failed flow left in memory can't be written over
// a good save.
void GameCycleController::GiveUp(const BrimbleError& error) {
    ForbidSave();
    SetGameCycleState(GameCycleState::SessionClosed);
    UiManager::Instance()->ShowUiElements(UiElementType::TechMessageScreen, MessageFor(error.code));
}

void GameCycleController::TryCreateAutoSave(bool createCloudSave, bool ignoreCloudInterval) {
    // Without a game state or while saving isn't allowed, the request is dropped, not postponed.
    if (!Game::FindGameState() || !ShouldSave()) return;
    SequenceSSM::CreateAndRun({State<CreateAutoSaveState>(createCloudSave, ignoreCloudInterval)});
}

void GameCycleController::OnFocusLost() {
    if (!ShouldSave()) return;
    lostFocusInGame = true;
    // The time is taken before the save, so the absence counts from the moment of leaving. If
    // saving wasn't allowed, nothing is recorded and the return starts no reload.
    lostFocusTime = ServerTimeController::Now();
    TryCreateAutoSave(false, false);
}

void GameCycleController::OnFocusRegained() {
    // Both flags are cleared before the first return, or one left over would affect a later loss
    // of focus. Coming back from a video doesn't reload, however long it took.
    const bool wasInVideo = std::exchange(dontLoadOnFocus, false);
    if (!std::exchange(lostFocusInGame, false) || wasInVideo) return;
    const TimeSpan away = ServerTimeController::Now() - lostFocusTime;
    // The limit itself still counts as short: with a limit of 300 seconds, 300 away plays on and
    // 301 reloads.
    if (away.TotalSeconds() <= App::AppConfig().maxInactiveTimeBeforeReload) return;
    if (Use<SaveFailures>().IsGameUnsaved()) {
        // A reload would bring back the last file that could be written, and drop everything played since. So the
        // game is written first and loaded only once a file holds it, which keeps the absence that it is paid for.
        TryCreateAutoSave(false, false);
        // Still unwritten, so play goes on with the game in memory and RetryFailedSaves tries
        // again later. The check directly after the call relies on the write being finished by
        // then.
        if (Use<SaveFailures>().IsGameUnsaved()) return;
        absenceBegan = lostFocusTime;
    }
    Continue();
}

void GameCycleController::RetryFailedSaves() {
    const SaveFailures& failures = Use<SaveFailures>();
    // Unlike the saves on lost focus and on quitting, a retry asks for a cloud save too, and it
    // still keeps to the cloud interval.
    if (failures.IsGameUnsaved()) TryCreateAutoSave(true, false);
    if (failures.IsAppStateUnsaved()) SaveApplicationState::Save();
}

void GameCycleController::ResumeLoadOnFocus() {
    // While the focus is away, it is its return that clears the flag.
    if (!lostFocusInGame) dontLoadOnFocus = false;
}

void GameCycleController::OnSignedIn() {
    // The session is checked again because it may have closed while the cloud save was fetched.
    // With 5 hours in the cloud and 4 in the session the cloud save is loaded; with equal times
    // play continues.
    const auto loadIfCloudIsAhead = [this](SequenceSSM&) {
        const auto session = Game::FindSessionController();
        const auto& cloud = App::AllSavesController().CloudSave();
        if (IsSessionActive() && session && cloud && cloud->TotalTimePlayed() > session->TotalTimePlayed()) Continue();
    };
    // A scenario or a relocation that is under way keeps its own hold on saving and input.
    const bool holdsSaving = !isSaveForbidden;
    const bool holdsInput = !App::InputController().IsRestricted();
    // Both holds were read before this runs, since its first steps change what they test. A null
    // entry stands for a step left out: where saving was already forbidden, it stays forbidden at
    // the end.
    SequenceSSM::CreateAndRun(loadIfCloudIsAhead, {
                                                      State<Project::ForbidSave>(),
                                                      holdsInput ? State<DisableInputState>() : nullptr,
                                                      State<ResolveCloudSave>(),
                                                      holdsSaving ? State<Project::AllowSave>() : nullptr,
                                                      holdsInput ? State<EnableInputState>() : nullptr,
                                                  });
}

// Wraps the controller's method of the same name as a step, so that a flow can place it at an
// exact point in its order.
void ForbidSave::Enter(IStackStateMachine& machine) {
    App::GameCycleController().ForbidSave();
    machine.StateCompleted(*this);
}

void AllowSave::Enter(IStackStateMachine& machine) {
    App::GameCycleController().AllowSave();
    machine.StateCompleted(*this);
}

} // namespace Project
