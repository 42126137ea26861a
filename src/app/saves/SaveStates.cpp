/*
 * Saves, deletes and loads games as steps of a state machine. The autosave and manual states
 * choose a controller and a name and give way to `CreateSaveState`, which stamps, seals and
 * writes. Loading reads the objects in `LoadingGameStateState` and passes them to
 * `PatchAndSetGameState`, which makes them the current game. A step ends by completing, failing or
 * replacing itself; `ResolveCloudSave` does so later, from a callback.
 */
#include "app/saves/SaveStates.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/cloud/AndroidPGSMeta.h"
#include "app/cloud/AndroidPlayGamesServicesController.h"
#include "app/saves/AllSavesController.h"
#include "app/saves/Patches.h"
#include "app/saves/SaveController.h"
#include "app/saves/SaveFailures.h"
#include "app/saves/SaveFile.h"
#include "app/session/GameState.h"
#include "app/session/SessionController.h"
#include "core/assets/AssetSystem.h"
#include "core/blueprints/EntityBuilder.h"
#include "core/controllers/ECF.h"
#include "core/entities/CoreComponents.h"
#include "core/serialization/BinarySerializer.h"
#include "core/time/ServerTimeController.h"
#include "engine/base/Log.h"
#include "world/money/OfflineIncomeController.h"

namespace Project {

namespace {

std::shared_ptr<SaveController> NewSaveController() {
    return ECF::CreateWithNewEntity<SaveController>(DimensionsUtility::GetDimension(DimensionName::AppTemp));
}

/// An entity that no longer asks for its scene object would come up without it, and only break once it is played.
void CheckSceneObjectRequests(const Dimension& dimension) {
    // The blueprint is the measure: entities without one, or whose blueprint wants no scene
    // object, are skipped. For the others the saved component must ask for the object and in the
    // same mode.
    for (const EntityPtr& entity : dimension.GetAllEntities()) {
        const auto blueprint = entity->Blueprint();
        const auto wanted = blueprint ? blueprint->Get<InitializedComponent>() : nullptr;
        if (!wanted || !wanted->involveGameObject) continue;
        const auto saved = entity->Get<InitializedComponent>();
        if (saved && saved->involveGameObject && saved->mode == wanted->mode) continue;
        throw SerializationError(entity->ToString() + " was saved without its link to the scene");
    }
}

} // namespace

void CreateSaveState::Enter(IStackStateMachine& machine) {
    const auto gameState = Game::FindGameState();
    if (!gameState) return machine.StateFailed(*this);

    // Read once, so that the last time online and the date of the save agree.
    const DateTime now = ServerTimeController::Now();
    const TimeSpan played = Game::SessionController().TotalTimePlayed();
    Game::OfflineIncomeController().SetLastOnline(now);
    save->SetSaveDateTime(now);
    save->SetTotalTimePlayed(played);
    // Comes after the date is set, because without a file name the path is built from it. All the
    // stamping comes before the bytes are made, as they hold the meta entity as it is at that
    // moment.
    save->CollectMetaData(localFileName);

    AllSavesController& saves = App::AllSavesController();
    // Only the autosave is loaded again by itself, so only its fate decides whether the game may be loaded anew.
    const bool isAutoSave = localFileName == AllSavesController::AutoSaveName;
    // Declared outside the `try`, because the cloud upload below sends the very bytes that went to
    // the file.
    Bytes bytes;
    try {
        // The meta entity goes first and the game second, the order in which a save is read.
        // `Seal` throws on a save that is too large before the file is touched.
        bytes = SaveFile::Seal(BinarySerializer::GetBytes({&save->GetEntity(), gameState.get()}));
        BinarySerializer::SaveToFile(save->SavePath(), bytes);
    } catch (const std::exception& error) {
        Log::Error("The game could not be saved: {}", error.what());
        // Only a `FileError` can give a more precise cause than `Unknown`; a failure to serialize
        // or seal gives that.
        if (isAutoSave) Use<SaveFailures>().OnGameNotSaved(SaveFailures::CauseOf(error));
        // The controller now describes a file that was never written.
        saves.RefreshSaves();
        return machine.StateFailed(*this,
                                   BrimbleError::Create(BrimbleErrors::Saves, error.what(), std::current_exception()));
    }
    if (isAutoSave) Use<SaveFailures>().OnGameSaved();

    // Reached only once the local file is written. `bytes` is moved from here and must not be used
    // afterwards.
    if (saveToCloud) App::AndroidPlayGamesServices().CreateAutosave(std::move(bytes), played, ignoreCloudInterval);
    // Has to come before the comparison below: the first autosave becomes `AutoSave()` only
    // through this call, and `OnAutoSaved` would otherwise not be emitted for it.
    saves.AddSave(save);
    if (save == saves.AutoSave()) saves.OnAutoSaved.Emit();
    machine.StateCompleted(*this);
}

void CreateAutoSaveState::Enter(IStackStateMachine& machine) {
    if (!Game::FindGameState()) return machine.StateFailed(*this);
    const auto& existing = App::AllSavesController().AutoSave();
    // An existing autosave's controller is stamped anew and reused, so the list doesn't get a
    // second entry for the same file.
    machine.ReplaceState(State<CreateSaveState>(existing ? existing : NewSaveController(),
                                                std::string(AllSavesController::AutoSaveName), createCloudSave,
                                                ignoreCloudInterval));
}

void CreateManualSaveState::Enter(IStackStateMachine& machine) {
    // The empty name makes `CollectMetaData` name the file after its date and version. Manual
    // saves don't go to the cloud.
    if (Game::FindGameState())
        return machine.ReplaceState(State<CreateSaveState>(NewSaveController(), "", false, false));
    machine.StateFailed(*this, BrimbleError::Create(BrimbleErrors::InEditorOnly, "Нет GameState, нельзя сохраниться"));
}

void DeleteSaveState::Enter(IStackStateMachine& machine) {
    // Only a regular file is removed, never a folder. A path with nothing there is no failure, and
    // the state completes.
    if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored))
        std::filesystem::remove(path, ignored);
    machine.StateCompleted(*this);
}

void DeleteAutoSaveState::Enter(IStackStateMachine& machine) {
    const auto& save = App::AllSavesController().AutoSave();
    // Without an autosave the path is empty, and `DeleteSaveState` completes without removing
    // anything.
    machine.ReplaceState(State<DeleteSaveState>(save ? save->SavePath() : std::filesystem::path()));
}

void ResolveCloudSave::Enter(IStackStateMachine& machine) {
    // The answer comes through a callback, so the machine is held until `Complete`, which every
    // outcome below reaches.
    App::AndroidPlayGamesServices().LoadAutosaveData(
        [held = machine.Hold()](auto, std::shared_ptr<AndroidPGSMeta> meta) {
            // A damaged cloud save is only copied aside and not set, so `PreferredAutoSave` can't
            // pick it. With no meta at all nothing changes.
            if (meta && meta->HasError()) {
                AllSavesController::KeepDamagedCopy(*meta);
            } else if (meta) {
                App::AllSavesController().SetCloudSave(std::move(meta));
            }
            held.Complete();
        });
}

void LoadingGameStateState::Enter(IStackStateMachine& machine) {
    // There may be no save to load: `GetNextPrioritySave`, for one, gives null at the end of its
    // chain.
    if (!saveMeta) return machine.StateFailed(*this);
    const SaveData data = saveMeta->ReadSaveData();
    // The error is passed on as it is, so that an incompatible save can still be told from a
    // damaged one.
    if (data.error) return machine.StateFailed(*this, data.error);
    machine.ReplaceState(State<PatchAndSetGameState>(data.gameState, saveMeta));
}

void PatchAndSetGameState::Enter(IStackStateMachine& machine) {
    // Without a patch list in the content the game is used as it was saved.
    if (const auto patches = AssetSystem::GetObject<PatchesConfig>()) {
        patches->PatchGameState(*gameState, saveMeta->Version());
    }
    // Checked after patching, so that added entities are covered too, and before `SetGameState`,
    // so that a throw leaves the current game in place.
    CheckSceneObjectRequests(gameState->General());
    CheckSceneObjectRequests(gameState->Realm1());
    Game::SetGameState(gameState);
    machine.StateCompleted(*this);
}

} // namespace Project
