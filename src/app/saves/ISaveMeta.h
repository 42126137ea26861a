#pragma once

#include <memory>
#include <optional>
#include <span>

#include "core/entities/EntityId.h"
#include "core/states/BrimbleError.h"
#include "core/time/DateTime.h"

namespace Project {

class GameState;

/// A save that has been read: its two objects, or else the error.
struct SaveData {
    EntityPtr meta;
    std::shared_ptr<GameState> gameState;
    std::optional<BrimbleError> error;

    /// Whatever is wrong with the bytes gives `SaveDeserializationException`.
    static SaveData FromBytes(std::span<const std::uint8_t> bytes);
};

/// What is known of a save, on the device or in the cloud, before it is loaded.
class ISaveMeta {
public:
    virtual ~ISaveMeta() = default;

    /// Of the game that wrote it.
    virtual int Version() const = 0;
    virtual bool IsLocal() const = 0;
    virtual bool IsCloud() const = 0;
    virtual bool IsBackup() const = 0;
    virtual TimeSpan TotalTimePlayed() const = 0;
    virtual SaveData ReadSaveData() const = 0;
};

} // namespace Project
