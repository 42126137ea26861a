#pragma once

#include <cstdint>
#include <vector>

#include "app/saves/ISaveMeta.h"

namespace Project {

/// The cloud save: its bytes, which are those of a save file, and what their head says.
class AndroidPGSMeta final : public ISaveMeta {
public:
    explicit AndroidPGSMeta(std::vector<std::uint8_t> data);

    /// Even the head can't be read.
    bool HasError() const { return hasError; }
    const std::vector<std::uint8_t>& Data() const { return data; }

    int Version() const override { return version; }
    bool IsLocal() const override { return false; }
    bool IsCloud() const override { return true; }
    bool IsBackup() const override { return false; }
    TimeSpan TotalTimePlayed() const override { return totalTimePlayed; }
    SaveData ReadSaveData() const override;

private:
    std::vector<std::uint8_t> data;
    int version = -1;
    TimeSpan totalTimePlayed;
    bool hasError = false;
};

} // namespace Project
