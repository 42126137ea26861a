#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "core/Namespaces.h"
#include "engine/base/Enum.h"

namespace Core {

// Analytics reports these by name. The round hundreds only head their groups.
NAMED_ENUM(BrimbleErrors, std::int32_t, Unknown = 0, NoInternet = 20, GAUnavailable = 21, TrundleParseError = 22,
           TrundleUnavailable = 23, Saves = 100, NoSaveAtPath = 101, IncompatibleSave = 102,
           SaveDeserializationException = 103, BackupSaveFail = 104, CloudSaveFail = 105, Logic = 200,
           NoEntityWithType = 201, Relocation = 202, Versions = 300, ObsoleteVersion = 301, InEditorOnly = 550);

/// Why a state could not go on.
struct BrimbleError {
    BrimbleErrors code = BrimbleErrors::Unknown;
    std::string message;
    std::exception_ptr innerException;

    static BrimbleError Create(BrimbleErrors code, std::string message = {}, std::exception_ptr innerException = {}) {
        return {code, std::move(message), std::move(innerException)};
    }
    static BrimbleError Message(std::string message) { return Create(BrimbleErrors::Unknown, std::move(message)); }
};

} // namespace Core
