#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/serialization/TypeAlias.h"

namespace Core {

class BinaryReader;
class BinaryWriter;

using Bytes = std::vector<std::uint8_t>;

/// A stream is damaged, or something can't be written into one.
struct SerializationError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A shared object with a binary record. (A plain value needs only the two functions, not this base.)
class IBinarySerializable : public virtual ITypeAlias {
public:
    /// Writes the payload; whoever nests the object writes its alias.
    virtual void SaveBinary(BinaryWriter& writer) const = 0;
    /// Runs on a default-constructed object.
    virtual void LoadBinary(BinaryReader& reader) = 0;
};

} // namespace Core
