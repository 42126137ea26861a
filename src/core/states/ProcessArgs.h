/*
 * Pairs a success flag with messages, through calls that return the object itself and so can be
 * chained.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/serialization/IBinarySerializable.h"

namespace Core {

/// The outcome of a finished machine.
class ProcessArgs final : public IBinarySerializable {
public:
    static ProcessArgs Success() { return {}; }
    // `Fail` returns a reference to the temporary, copied into the result before the temporary
    // dies.
    static ProcessArgs Failed(std::string_view message = {}) { return ProcessArgs().Fail(message); }

    bool IsSuccess() const { return success; }
    /// The messages, one a line.
    const std::string& Message() const { return message; }

    ProcessArgs& Fail(std::string_view text);
    ProcessArgs& AddMessage(std::string_view text);

    void SaveBinary(BinaryWriter& writer) const override;
    void LoadBinary(BinaryReader& reader) override;

private:
    // `Success` relies on this default.
    bool success = true;
    std::string message;
};

} // namespace Core
