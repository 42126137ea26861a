#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/states/StackState.h"

namespace Project {

class GameState;
class ISaveMeta;
class SaveController;

/// Writes the loaded game into a file and, if asked to, into the cloud. It fails if the file can't be written.
class CreateSaveState final : public InstantState {
public:
    CreateSaveState(std::shared_ptr<SaveController> save, std::string localFileName, bool saveToCloud,
                    bool ignoreCloudInterval)
        : save(std::move(save)),
          localFileName(std::move(localFileName)),
          saveToCloud(saveToCloud),
          ignoreCloudInterval(ignoreCloudInterval) {}
    void Enter(IStackStateMachine& machine) override;

private:
    std::shared_ptr<SaveController> save;
    std::string localFileName;
    bool saveToCloud;
    bool ignoreCloudInterval;
};

/// Writes the autosave.
class CreateAutoSaveState final : public InstantState {
public:
    CreateAutoSaveState(bool createCloudSave, bool ignoreCloudInterval)
        : createCloudSave(createCloudSave), ignoreCloudInterval(ignoreCloudInterval) {}
    void Enter(IStackStateMachine& machine) override;

private:
    bool createCloudSave;
    bool ignoreCloudInterval;
};

/// Writes a save named after its date and version.
class CreateManualSaveState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Deletes a save's file if it can, and completes either way.
class DeleteSaveState final : public InstantState {
public:
    explicit DeleteSaveState(std::filesystem::path path) : path(std::move(path)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    std::filesystem::path path;
};

/// Deletes the autosave, if there is one.
class DeleteAutoSaveState final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Asks the games service for the cloud save. If none comes, the one known before stays.
class ResolveCloudSave final : public InstantState {
public:
    void Enter(IStackStateMachine& machine) override;
};

/// Reads a save, and goes on with `PatchAndSetGameState`.
class LoadingGameStateState final : public InstantState {
public:
    explicit LoadingGameStateState(std::shared_ptr<ISaveMeta> saveMeta) : saveMeta(std::move(saveMeta)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    std::shared_ptr<ISaveMeta> saveMeta;
};

/// Brings a game that has been read up to this version, and makes it the loaded one.
class PatchAndSetGameState final : public InstantState {
public:
    PatchAndSetGameState(std::shared_ptr<GameState> gameState, std::shared_ptr<ISaveMeta> saveMeta)
        : gameState(std::move(gameState)), saveMeta(std::move(saveMeta)) {}
    void Enter(IStackStateMachine& machine) override;

private:
    std::shared_ptr<GameState> gameState;
    std::shared_ptr<ISaveMeta> saveMeta;
};

/// Loads a save's game without starting a session for it.
class LoadGameState final : public InstantState {
public:
    explicit LoadGameState(std::shared_ptr<ISaveMeta> saveMeta) : saveMeta(std::move(saveMeta)) {}
    void Enter(IStackStateMachine& machine) override { machine.ReplaceState(State<LoadingGameStateState>(saveMeta)); }

private:
    std::shared_ptr<ISaveMeta> saveMeta;
};

} // namespace Project
