#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <utility>

#include "core/serialization/Binary.h"

namespace Core {
class Component;
}

/// Whole streams: a context, and then one or two objects. Reading throws `SerializationError` or `FileError`.
namespace Core::BinarySerializerRuntime {

Bytes GetBytes(std::initializer_list<const IBinarySerializable*> objects);

// Both write the file whole or not at all.
void SaveToFile(const std::filesystem::path& path, const IBinarySerializable& object);
void SaveToFile(const std::filesystem::path& path, const Bytes& bytes);

Bytes ReadFile(const std::filesystem::path& path);

/// The first object of a stream; the rest is not looked at.
template <class T>
std::shared_ptr<T> LoadFromBytes(std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    reader.ReadContext();
    return reader.Read<std::shared_ptr<T>>();
}

template <class First, class Second>
std::pair<std::shared_ptr<First>, std::shared_ptr<Second>> LoadFromBytes(std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    reader.ReadContext();
    return {reader.Read<std::shared_ptr<First>>(), reader.Read<std::shared_ptr<Second>>()};
}

template <class... T>
auto LoadFromFile(const std::filesystem::path& path) {
    return LoadFromBytes<T...>(ReadFile(path));
}

/// A deep copy: whatever survives being saved and loaded.
std::shared_ptr<IBinarySerializable> CreateBinaryClone(const IBinarySerializable& object);
/// A copy of a component that has only what the JSON text of its fields holds.
std::shared_ptr<Component> CreateJsonUtilityClone(const Component& component);

} // namespace Core::BinarySerializerRuntime

namespace Core {
namespace BinarySerializer = BinarySerializerRuntime;
}
