#include "core/serialization/BinarySerializer.h"

#include <limits>

#include "core/Host.h"
#include "engine/platform/Files.h"

namespace Core::BinarySerializer {

namespace {

Bytes WriteStream(SerializationIntention intention, std::initializer_list<const IBinarySerializable*> objects) {
    BinaryWriter writer({intention, Use<Host>().Version()});
    writer.Write(writer.Context());
    for (const IBinarySerializable* object : objects) writer.WriteObject(object);
    return writer.Written();
}

} // namespace

Bytes GetBytes(std::initializer_list<const IBinarySerializable*> objects) {
    return WriteStream(SerializationIntention::Clone, objects);
}

void SaveToFile(const std::filesystem::path& path, const IBinarySerializable& object) {
    SaveToFile(path, WriteStream(SerializationIntention::File, {&object}));
}

void SaveToFile(const std::filesystem::path& path, const Bytes& bytes) {
    Files::WriteWhole(path, std::span(bytes));
}

Bytes ReadFile(const std::filesystem::path& path) {
    return Files::ReadBytes(path);
}

std::shared_ptr<IBinarySerializable> CreateBinaryClone(const IBinarySerializable& object) {
    // Records are always written in their newest form, so a clone passes every version gate.
    const SerializationContext context{SerializationIntention::Clone, std::numeric_limits<std::int32_t>::max()};
    BinaryWriter writer(context);
    writer.Write(object);
    return BinaryReader(writer.Written(), context).Read<std::shared_ptr<IBinarySerializable>>();
}

} // namespace Core::BinarySerializer
