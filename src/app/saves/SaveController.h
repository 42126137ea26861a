#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/saves/ISaveMeta.h"
#include "core/controllers/MainController.h"

namespace Core {
class DateTimeComponent;
class TimeSpanComponent;
class VersionComponent;
} // namespace Core

namespace Project {

/// One save file. Its entity is the meta entity that heads the file.
class SaveController final : public MainController, public ISaveMeta {
public:
    void SetEntity(const EntityPtr& value) override;
    std::string ToString() const override { return SaveName(); }

    int Version() const override;
    bool IsLocal() const override { return true; }
    bool IsCloud() const override { return false; }
    bool IsBackup() const override;
    TimeSpan TotalTimePlayed() const override;
    SaveData ReadSaveData() const override;

    DateTime SaveDateTime() const;
    const std::filesystem::path& SavePath() const { return path; }
    /// Without the extension.
    std::string FileName() const { return path.stem().string(); }
    /// "2021-03-04 10-20-30 v1-2-3"
    std::string SaveName() const;

    void SetSaveDateTime(DateTime value);
    void SetTotalTimePlayed(TimeSpan value);
    void SetSavePath(std::filesystem::path value) { path = std::move(value); }
    /// Stamps the running version and sets the path; with no file name, from `SaveName`.
    void CollectMetaData(std::string_view fileName);

private:
    std::shared_ptr<VersionComponent> versionComponent;
    std::shared_ptr<DateTimeComponent> dateTimeComponent;
    std::shared_ptr<TimeSpanComponent> timeSpanComponent;
    std::filesystem::path path;
};

/// Marks an entity as a save's.
class SaveInfoComponent final : public Component {};

} // namespace Project
