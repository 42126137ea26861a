#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "app/saves/ISaveMeta.h"
#include "core/controllers/MainController.h"
#include "engine/reactive/Subject.h"

namespace Project {

class SaveController;

/// Knows every save, and in which order to try them.
class AllSavesController final : public MainController {
public:
    static constexpr std::string_view AutoSaveName = "autosave";
    static constexpr std::string_view BackupName = "backup";

    static std::filesystem::path SavesDirectory();
    static std::filesystem::path PathOf(std::string_view fileName);

    /// Every readable local save, the newest first.
    const std::vector<std::shared_ptr<SaveController>>& SaveControllers() const { return saveControllers; }
    // Each may be null.
    const std::shared_ptr<SaveController>& AutoSave() const { return autoSave; }
    const std::shared_ptr<SaveController>& BackupSave() const { return backupSave; }
    const std::shared_ptr<ISaveMeta>& CloudSave() const { return cloudSave; }
    bool AutoSaveExists() const { return autoSave != nullptr; }
    bool BackupSaveExists() const { return backupSave != nullptr; }
    bool CloudSaveExists() const { return cloudSave != nullptr; }

    /// Of the local and the cloud autosave, the one played for longer; the local one in a tie.
    std::shared_ptr<ISaveMeta> PreferredAutoSave() const;
    /// After the preferred autosave the other one, then the backup, then null.
    std::shared_ptr<ISaveMeta> GetNextPrioritySave(const ISaveMeta& failed) const;

    void RefreshSaves();
    /// Takes note of a save that has just been written.
    void AddSave(const std::shared_ptr<SaveController>& save);
    void SetCloudSave(std::shared_ptr<ISaveMeta> save) { cloudSave = std::move(save); }

    // Both only log a failure.
    /// Does nothing unless the save is local.
    void SaveToBackup(const ISaveMeta& save);
    /// Copies a save to a name that ends in ".damaged", where no later save overwrites it.
    static void KeepDamagedCopy(const ISaveMeta& save);

    /// Emits each time the autosave file has been written.
    Subject<> OnAutoSaved;

private:
    void PrimeInitialization() override { RefreshSaves(); }
    void ScanSave(const std::filesystem::path& file);

    std::vector<std::shared_ptr<SaveController>> saveControllers;
    std::shared_ptr<SaveController> autoSave;
    std::shared_ptr<SaveController> backupSave;
    std::shared_ptr<ISaveMeta> cloudSave;
};

} // namespace Project
