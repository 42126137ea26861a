/*
 * Turns objects into whole binary streams, stores those streams in files, and makes deep copies in
 * two ways. `GetBytes` and the object overload of `SaveToFile` share `WriteStream` and differ only
 * in the intention they pass. `CreateBinaryClone` writes and reads back in memory, while
 * `CreateJsonUtilityClone` goes through the JSON text of a component's fields. Streams take their
 * version from `Host`, and the JSON clone finds its class in `TypeRegistry`, so that class must be
 * registered beforehand.
 */
#include "core/serialization/BinarySerializer.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "core/Host.h"
#include "core/entities/Component.h"
#include "engine/content/Fields.h"
#include "engine/platform/Files.h"

namespace Core::BinarySerializerRuntime {

namespace {

// The context goes first because `LoadFromBytes` calls `ReadContext` before it reads an object. No
// count of objects is added here, so the caller must know what to ask for: `GetBytes({&a, &b})`
// gives context, a, b, and the two-type `LoadFromBytes` reads them back in that order.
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
    // `WriteStream` returns `Bytes`, so this call picks the other overload and does not recurse.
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
    // This stream has no context at its head: the reader is given the writer's own, so
    // `ReadContext` must not be called on it. Only the base is named here, which leaves the
    // concrete class to be found from the stream.
    return BinaryReader(writer.Written(), context).Read<std::shared_ptr<IBinarySerializable>>();
}

std::shared_ptr<Component> CreateJsonUtilityClone(const Component& component) {
    const TypeAlias alias = component.GetTypeAlias();
    // `Describe` serves reading too, and so can't be const.
    const Json json = Json::parse(Fields::Of(const_cast<Component&>(component)).ToJson());
    // `GetTypeAlias` has already thrown if the class is not registered. The class must also have a
    // factory in its entry, as the new object is filled in place below.
    auto copy = CastTo<Component>(Use<TypeRegistry>().GetTypeAliasInstance(alias));
    Node node(json, EnumName(alias));
    node.partial = true;
    Fields::Of(*copy).Read(node);
    return copy;
}

} // namespace Core::BinarySerializerRuntime
