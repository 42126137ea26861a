#include "app/saves/AllSavesController.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

#include "app/cloud/AndroidPGSMeta.h"
#include "app/saves/SaveController.h"
#include "app/saves/SaveFile.h"
#include "core/entities/Dimension.h"
#include "core/serialization/BinarySerializer.h"
#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace Project {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Extension = ".sav";

/// The deepest first, so that where names repeat, the file in the folder itself is the one that counts.
std::vector<fs::path> FindSaveFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    fs::create_directories(folder, error);
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; entry != fs::end(entry); entry.increment(error)) {
        if (entry->path().extension() == Extension && entry->is_regular_file(error)) files.push_back(entry->path());
    }
    std::ranges::sort(files, {}, [](const fs::path& file) { return std::pair(-std::ranges::distance(file), file); });
    return files;
}

/// Compared piece by piece, so that no more than the one file is held.
bool HoldsTheSame(const fs::path& file, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    if (fs::file_size(file, error) != bytes.size() || error) return false;
    std::ifstream stream(file, std::ios::binary);
    std::array<char, 16384> piece;
    while (!bytes.empty() && stream.read(piece.data(), std::min(piece.size(), bytes.size()))) {
        if (std::memcmp(piece.data(), bytes.data(), stream.gcount()) != 0) return false;
        bytes = bytes.subspan(stream.gcount());
    }
    return bytes.empty();
}

/// The same damage is met at every start until a new save replaces it, but is kept only once.
void KeepDamaged(const fs::path& original, const std::function<Bytes()>& read) {
    try {
        const Bytes bytes = read();
        for (int number = 1;; ++number) {
            const fs::path copy = original.string() + (number == 1 ? "" : fmt::format(".{}", number)) + ".damaged";
            if (!fs::exists(copy)) return BinarySerializer::SaveToFile(copy, bytes);
            if (HoldsTheSame(copy, bytes)) return;
        }
    } catch (const std::exception& error) {
        Log::Error("No copy of a damaged save could be kept: {}", error.what());
    }
}

void KeepDamagedFile(const fs::path& file) {
    std::error_code error;
    if (const std::uintmax_t size = fs::file_size(file, error); error || size <= SaveFile::MaxSize) {
        return KeepDamaged(file, [&] { return SaveFile::Read(file); });
    }
    // Too large to be copied, or even read: moved aside whole, where it no longer stands in for a save.
    try {
        Files::SetAside(file);
    } catch (const FileError& failure) {
        Log::Error("A damaged save could not be moved aside: {}", failure.what());
    }
}

} // namespace

fs::path AllSavesController::SavesDirectory() {
    return Use<DataFolder>().Path() / "Saves";
}

fs::path AllSavesController::PathOf(std::string_view fileName) {
    return SavesDirectory() / fmt::format("{}{}", fileName, Extension);
}

std::shared_ptr<ISaveMeta> AllSavesController::PreferredAutoSave() const {
    if (!autoSave || (cloudSave && cloudSave->TotalTimePlayed() > autoSave->TotalTimePlayed())) return cloudSave;
    return autoSave;
}

std::shared_ptr<ISaveMeta> AllSavesController::GetNextPrioritySave(const ISaveMeta& failed) const {
    if (failed.IsBackup()) return nullptr;
    if (&failed == PreferredAutoSave().get()) {
        if (failed.IsCloud() && autoSave) return autoSave;
        if (failed.IsLocal() && cloudSave) return cloudSave;
    }
    return backupSave;
}

void AllSavesController::RefreshSaves() {
    for (const EntityPtr& meta : entity->GetDimension().GetEntitiesByType(TypeAlias::SaveController)) {
        meta->Disable();
        meta->Destroy();
    }
    saveControllers.clear();
    autoSave = backupSave = nullptr;
    for (const fs::path& file : FindSaveFiles(SavesDirectory())) ScanSave(file);
}

void AllSavesController::ScanSave(const fs::path& file) {
    try {
        // A file is read whole so that damage anywhere in it keeps it off the list, and the chain goes on without it.
        const Bytes bytes = SaveFile::Read(file);
        const EntityPtr meta = BinarySerializer::LoadFromBytes<Entity>(SaveFile::Open(bytes).stream);
        if (meta->Type() != TypeAlias::SaveController) throw SerializationError("The file is no save");
        entity->GetDimension().AddEntity(meta);
        const auto save = meta->GetMainController<SaveController>();
        save->SetSavePath(file);
        AddSave(save);
    } catch (const std::exception& error) {
        // Only these two are ever written over.
        if (file == PathOf(AutoSaveName) || file == PathOf(BackupName)) {
            Log::Warning("{} can't be read, and is passed over: {}", file.filename().string(), error.what());
            KeepDamagedFile(file);
        }
    }
}

void AllSavesController::AddSave(const std::shared_ptr<SaveController>& save) {
    if (save->FileName() == AutoSaveName) autoSave = save;
    if (save->FileName() == BackupName) backupSave = save;
    if (std::ranges::find(saveControllers, save) == saveControllers.end()) saveControllers.push_back(save);
    std::ranges::stable_sort(saveControllers, std::greater(), &SaveController::SaveDateTime);
}

void AllSavesController::SaveToBackup(const ISaveMeta& save) {
    const auto* local = dynamic_cast<const SaveController*>(&save);
    if (!local) return;
    try {
        // Only what reads as a whole save replaces the backup; the file may have changed since it loaded.
        const Bytes bytes = SaveFile::Read(local->SavePath());
        if (!SaveFile::Open(bytes).sealed) {
            if (SaveData::FromBytes(bytes).error) throw SerializationError("It no longer reads as a save");
        }
        BinarySerializer::SaveToFile(PathOf(BackupName), bytes);
    } catch (const std::exception& error) {
        Log::Error("The backup could not be written: {}", error.what());
    }
    RefreshSaves();
}

void AllSavesController::KeepDamagedCopy(const ISaveMeta& save) {
    if (const auto* local = dynamic_cast<const SaveController*>(&save)) {
        KeepDamagedFile(local->SavePath());
    } else if (const auto* cloud = dynamic_cast<const AndroidPGSMeta*>(&save)) {
        if (cloud->Data().size() <= SaveFile::MaxSize) KeepDamaged(PathOf("cloud"), [cloud] { return cloud->Data(); });
    }
}

} // namespace Project
