/*
 * Implements the save format's two halves, which must mirror each other: a change to what one
 * writes needs the same change in what the other reads. The writer appends to a byte vector, and
 * the reader consumes `rest` from the front, checking sizes before it takes anything. Objects go
 * out as an alias and then either their own binary record or the JSON of their fields; on reading,
 * the alias picks the type to make, and that type decides which of the two forms follows.
 */
#include "core/serialization/Binary.h"

#include <fmt/format.h>

#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/entities/Component.h"
#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"

namespace Core {

namespace {

/// Real saves nest fewer than ten objects deep.
constexpr int MaxDepth = 32;
/// The end of year 9999. The sum of any two values within it still fits in 64 bits.
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

constexpr std::uint8_t MoreGroupsFollow = 0x80;
constexpr int BitsPerGroup = 7;

void ReadJson(Component& component, const std::string& text) {
    try {
        const Json json = Json::parse(text);
        Node node(json, TypeName(typeid(component)));
        node.partial = true;
        Fields::Of(component).Read(node);
    } catch (const std::exception& error) {
        // Parsing and field errors are turned into the one exception type that callers of the
        // reader expect.
        throw SerializationError(error.what());
    }
}

} // namespace

void SerializationContext::SaveBinary(BinaryWriter& writer) const {
    writer.Write(serializationIntention, version);
}

void SerializationContext::LoadBinary(BinaryReader& reader) {
    reader.Read(serializationIntention, version);
}

void BinaryWriter::WriteCount(std::size_t count, CountWidth width) {
    const bool isByte = width == CountWidth::Byte;
    const std::size_t most = isByte ? std::numeric_limits<std::uint8_t>::max() : std::numeric_limits<int>::max();
    // A byte holds up to 255, so a list of 256 throws here instead of being stored as 0.
    if (count > most) throw SerializationError(fmt::format("{} elements are more than the {} that fit", count, most));
    isByte ? WriteAs<std::uint8_t>(count) : WriteAs<std::int32_t>(count);
}

void BinaryWriter::WriteObject(const ITypeAlias* object) {
    if (!object) throw SerializationError("A missing object can't be written");
    const std::type_info& type = typeid(*object);
    // The registry is asked about the object's runtime type, so a derived class without an alias
    // of its own there is refused before any of it is written.
    if (Use<TypeRegistry>().GetTypeAlias(type) == TypeAlias::None) {
        throw SerializationError(fmt::format(
            "Не назначен typeAlias для {}. Добавьте ему TypeAliasAttribute и реализацию ITypeAlias", TypeName(type)));
    }
    Write(object->GetTypeAlias());
    // The binary record takes precedence, even for a component. `ReadObject` makes the same
    // choice, so giving a JSON component a binary record changes how its old data is read.
    if (const auto* record = dynamic_cast<const IBinarySerializable*>(object)) return record->SaveBinary(*this);
    const auto* component = dynamic_cast<const Component*>(object);
    if (!component) throw SerializationError(TypeName(type) + " has no saved form");
    // `Describe` serves reading too, and so can't be const.
    WriteString(Fields::Of(const_cast<Component&>(*component)).ToJson());
}

void BinaryWriter::WriteRaw(const void* data, std::size_t size) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

void BinaryWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    // Seven bits go out at a time, lowest first, with the high bit set on all but the last byte. A
    // length of 300 becomes 0xAC, 0x02, and one below 128 takes a single byte.
    for (; length >= MoreGroupsFollow; length >>= BitsPerGroup) WriteAs<std::uint8_t>(length | MoreGroupsFollow);
    WriteAs<std::uint8_t>(length);
    WriteRaw(text.data(), text.size());
}

std::size_t BinaryReader::ReadCount(CountWidth width) {
    const std::int32_t count = width == CountWidth::Byte ? Read<std::uint8_t>() : Read<std::int32_t>();
    // Each listed element takes at least one byte, so a count above the bytes left must be
    // corrupt. Refusing it here keeps a damaged count from driving a huge loop.
    if (count < 0 || static_cast<std::size_t>(count) > rest.size()) {
        throw SerializationError(fmt::format("A count of {} with {} bytes left", count, rest.size()));
    }
    return count;
}

void BinaryReader::ReadRaw(void* data, std::size_t size) {
    if (size > rest.size()) throw SerializationError("The stream ends too early");
    std::memcpy(data, rest.data(), size);
    rest = rest.subspan(size);
}

std::string BinaryReader::ReadString() {
    constexpr int MaxGroups = 5;
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
        // Five groups carry 35 bits, more than a 32-bit length needs, which is why `length` has
        // 64. A sixth group is refused before its byte is read.
        if (group == MaxGroups) throw SerializationError("A string's length never ends");
        const auto byte = Read<std::uint8_t>();
        // For 0xAC, 0x02 this adds 44 and then 2 << 7, which makes 300.
        length |= static_cast<std::uint64_t>(byte & ~MoreGroupsFollow) << group * BitsPerGroup;
        if (!(byte & MoreGroupsFollow)) break;
    }
    // Must come before `first` and `subspan`, whose behaviour is undefined past the end of the
    // span.
    if (length > rest.size()) throw SerializationError("The stream ends inside a string");
    const auto text = rest.first(length);
    rest = rest.subspan(length);
    return {text.begin(), text.end()};
}

std::int64_t BinaryReader::ReadTicks() {
    const auto ticks = Read<std::int64_t>();
    if (ticks < -MaxTicks || ticks > MaxTicks) throw SerializationError("A time is out of range");
    return ticks;
}

TypeAlias BinaryReader::ReadAlias(const std::type_info& wanted) {
    const auto alias = Read<TypeAlias>();
    if (alias == TypeAlias::None) throw SerializationError("Не назначен typeAlias для " + TypeName(wanted));
    return alias;
}

void BinaryReader::ExpectAlias(const std::type_info& wanted) {
    const TypeAlias alias = ReadAlias(wanted);
    // A record read in place has a fixed C++ type, so its alias only confirms that the stream and
    // the reading code are still in step.
    if (alias == Use<TypeRegistry>().GetStrictTypeAlias(wanted)) return;
    throw SerializationError(fmt::format("Found {} in place of {}", EnumName(alias), TypeName(wanted)));
}

std::shared_ptr<ITypeAlias> BinaryReader::ReadObject(const std::type_info& wanted, TypeTest fits) {
    const TypeAlias alias = ReadAlias(wanted);
    const auto* entry = Use<TypeRegistry>().Find(alias);
    const auto object = entry && entry->isStorable ? entry->make() : nullptr;
    // An unknown alias, a type that isn't storable and an object of the wrong class all end here,
    // because the test fails on null too. Nothing of the object's content has been read yet.
    if (!fits(object.get())) {
        throw SerializationError(fmt::format("Found {} in place of {}", EnumName(alias), TypeName(wanted)));
    }

    // `LoadBinary` can come back here for objects inside this one, so the depth counts those still
    // being read. The 33rd level throws, which stops crafted or damaged nesting from exhausting
    // the stack.
    if (++depth > MaxDepth) throw SerializationError("Objects are nested too deeply");
    if (auto* record = dynamic_cast<IBinarySerializable*>(object.get())) {
        record->LoadBinary(*this);
    } else {
        ReadJson(dynamic_cast<Component&>(*object), ReadString());
    }
    --depth;
    return object;
}

} // namespace Core
